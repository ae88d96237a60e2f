#pragma once

#include "store/OfferPopup.h"

// Shown when the magical sale was delivered (the delivery pays its goods); OK closes it.
class LayerMagicalSaleComplete : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerMagicalSaleComplete)

    static constexpr const char* kNodeName = "LayerMagicalSaleComplete";

protected:
    LayerMagicalSaleComplete() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;
};
