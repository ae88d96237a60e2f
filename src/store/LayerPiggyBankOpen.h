#pragma once

#include "store/OfferPopup.h"

// Shown when a bought piggy bank is delivered. The delivery has already paid the bank's coins
// into the balance; the button flies them to the coin counter, as a look only.
class LayerPiggyBankOpen : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerPiggyBankOpen)

    static constexpr const char* kNodeName = "LayerPiggyBankOpen";

protected:
    LayerPiggyBankOpen() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;

private:
    int _amount = 0;
};
