#pragma once

#include "store/OfferPopup.h"

// The reward of a spin: it pays the coins and the boosters when it opens and uses up the bought
// spin, in one saved step; closing it lets the wheel upgrade the segment it landed on.
class LayerTreasureWheelComplete : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerTreasureWheelComplete)

    static constexpr const char* kNodeName = "LayerSaleTreasureWheelComplete";

protected:
    LayerTreasureWheelComplete() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;
};
