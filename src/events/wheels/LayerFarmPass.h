#pragma once

#include "engine/scene/Layer.h"

// The season pass screen (home map screen 0).
class LayerFarmPass : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerFarmPass)

    // True when the season is over and the new-season popup is due. The season's own clock
    // comes with the pass; until then no season ends.
    static bool checkShowSeasonEnd();
    // The VIP track of the current season ("flower_vip" followed by the season number) is bought.
    static void setVip();
    // Redraws an open screen.
    void updateLabels() {}

protected:
    LayerFarmPass() = default;
};
