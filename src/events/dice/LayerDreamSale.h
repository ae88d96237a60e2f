#pragma once

#include "events/dice/DicePopup.h"

// The dream dash sale: three packs of dice and boosters, each bought through the host app
// (request 70 + pack). The popup stays open after a request; the goods come with the purchase
// poll.
class LayerDreamSale : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerDreamSale)

    static constexpr int kPacks = 3;
    static constexpr int kFirstRequest = 70;

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

protected:
    LayerDreamSale() = default;
    bool init() override;
};
