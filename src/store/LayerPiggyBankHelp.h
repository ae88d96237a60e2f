#pragma once

#include "store/OfferPopup.h"

// How the piggy bank works; any of its buttons closes it.
class LayerPiggyBankHelp : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerPiggyBankHelp)

protected:
    LayerPiggyBankHelp() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;
};
