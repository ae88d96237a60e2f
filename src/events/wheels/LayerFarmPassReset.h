#pragma once

#include "events/minigames/LayerEventPopup.h"

// The new-season popup, opened by the home map's popup chain once a season is over. Confirming it
// marks the switch to the next season, which happens when the pass screen it opens is closed.
class LayerFarmPassReset : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerFarmPassReset)

    void onButtonReleased(int tag) override;

protected:
    LayerFarmPassReset() = default;
    bool init() override;
};
