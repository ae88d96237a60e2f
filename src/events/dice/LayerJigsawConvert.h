#pragma once

#include "events/dice/DicePopup.h"

// Shown the first time a piece face comes up on a complete jigsaw: the piece becomes 2000 coins.
// The roll that brings it pays the coins, in the write that marks it shown; its button flies them
// home.
class LayerJigsawConvert : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerJigsawConvert)

    static constexpr int kCoins = 2000;

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

protected:
    LayerJigsawConvert() = default;
    bool init() override;
    void onClosed() override;

private:
    bool _claimed = false;
};
