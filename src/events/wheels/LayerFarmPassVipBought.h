#pragma once

#include "events/minigames/LayerEventPopup.h"

// Shown when the season pass's VIP track was bought.
class LayerFarmPassVipBought : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerFarmPassVipBought)

    void onButtonReleased(int tag) override;

protected:
    LayerFarmPassVipBought() = default;
    bool init() override;
};
