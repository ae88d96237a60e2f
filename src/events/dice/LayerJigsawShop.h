#pragma once

#include "events/dice/DicePopup.h"

// The jigsaw's shop: three packs of dice with coins and boosters, bought through the host app
// (requests 87 to 89). It stays open while the host app sells; LayerJigsawComplete pays what was
// bought.
class LayerJigsawShop : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerJigsawShop)

    static constexpr int kFirstRequest = 87;
    static constexpr int kPacks = 3;

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

protected:
    LayerJigsawShop() = default;
    bool init() override;
    void onClosed() override;
};
