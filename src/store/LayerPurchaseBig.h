#pragma once

#include "store/OfferPopup.h"

// Shown when a sale pack was delivered: the layout of the pack's sale type and an OK button.
class LayerPurchaseBig : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerPurchaseBig)

    static constexpr const char* kNodeName = "LayerPurchaseComplete";
    // The sale type whose popup is built next; the delivery sets it first.
    inline static int type = 0;

protected:
    LayerPurchaseBig() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;
};
