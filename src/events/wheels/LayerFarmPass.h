#pragma once

#include "engine/scene/Layer.h"

// The season pass screen (map layer 0). For now it holds what the purchase delivery calls on it;
// the screen comes with the passes.
class LayerFarmPass : public engine::Layer {
public:
    // The VIP track of the current season ("flower_vip" followed by the season number) is bought.
    static void setVip();
    // Redraws an open screen.
    void updateLabels() {}

protected:
    LayerFarmPass() = default;
};
