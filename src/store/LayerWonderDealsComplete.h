#pragma once

#include "store/OfferPopup.h"

// Shown when a bought step of the deals ladder was delivered: it pays the step that was asked
// for last and moves the ladder's progress on, in one saved step, when it opens. OK plays the
// ladder's advance, opening the ladder first when it is closed.
class LayerWonderDealsComplete : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerWonderDealsComplete)

    static constexpr const char* kNodeName = "LayerWonderDealsComplete";

protected:
    LayerWonderDealsComplete() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;
};
