#pragma once

#include "store/OfferPopup.h"

// Opens on the first press of the wheel's close button while fewer than two segments are
// upgraded: one more chance to buy a spin.
class LayerTreasureWheelLeaveOffer : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerTreasureWheelLeaveOffer)

    static constexpr int kNameEntry = 3443;

protected:
    LayerTreasureWheelLeaveOffer() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;
};
