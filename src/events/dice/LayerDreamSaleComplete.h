#pragma once

#include "events/dice/DicePopup.h"

// The popup that shows a delivered dream dash sale pack. The purchase poll grants the goods,
// adds this popup and calls show with the pack; collecting closes it, and once a day it also
// brings the five-dice gift.
class LayerDreamSaleComplete : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerDreamSaleComplete)

    static constexpr int kSlots = 6;

    // Shows the slots of the pack (0..2) with its counts; another index shows none.
    void show(int pack);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

protected:
    LayerDreamSaleComplete() = default;
    bool init() override;
    void onClosed() override;
};
