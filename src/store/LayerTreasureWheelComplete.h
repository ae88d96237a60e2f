#pragma once

#include "store/OfferPopup.h"

// The reward of a spin: it shows the coins and the boosters that the spin paid as the wheels
// started; closing it lets the wheel upgrade the segment it landed on.
class LayerTreasureWheelComplete : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerTreasureWheelComplete)

    static constexpr const char* kNodeName = "LayerSaleTreasureWheelComplete";

protected:
    LayerTreasureWheelComplete() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;
};
