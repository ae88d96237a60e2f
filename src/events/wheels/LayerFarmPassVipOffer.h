#pragma once

#include "events/minigames/LayerEventPopup.h"

// The season pass's VIP offer: the VIP items the season has earned so far, and the buy button
// (purchase request 79).
class LayerFarmPassVipOffer : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerFarmPassVipOffer)

    void refresh() {}
    void onButtonReleased(int tag) override;

protected:
    LayerFarmPassVipOffer() = default;
    bool init() override;
};
