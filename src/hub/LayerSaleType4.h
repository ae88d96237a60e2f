#pragma once

#include "stores/PopupLayer.h"

// The sale pack of sale type 4 (home map screen 11). Buying sends purchase request 63; the
// purchase poll pays the pack and closes the popup when the host app reports the purchase.
class LayerSaleType4 : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerSaleType4)

    static constexpr int kPurchaseRequest = 63;

protected:
    LayerSaleType4() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
};
