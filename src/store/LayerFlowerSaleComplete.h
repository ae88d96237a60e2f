#pragma once

#include "store/OfferPopup.h"

// Shown when a flower sale bundle was delivered (the delivery pays it): its coins and the cards
// of the rewards picked for its slots.
class LayerFlowerSaleComplete : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerFlowerSaleComplete)

    static constexpr const char* kNodeName = "LayerFlowerSaleComplete";
    // The bundle whose popup is built next; the delivery sets it first.
    inline static int buyIndex = 0;

protected:
    LayerFlowerSaleComplete() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;
};
