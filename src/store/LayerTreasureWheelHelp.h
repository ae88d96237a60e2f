#pragma once

#include "store/OfferPopup.h"

// How the treasure wheel works; any of its buttons closes it.
class LayerTreasureWheelHelp : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerTreasureWheelHelp)

protected:
    LayerTreasureWheelHelp() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;
};
