#pragma once

#include <memory>

#include "events/dice/DicePopup.h"
#include "stores/GameItem.h"

class PendingReward;

// What a jigsaw roll won: the item of the face that came up (a booster, 2000 coins, or a piece of
// the jigsaw, which turns into 2000 coins once the jigsaw is complete). Its button pays it; when
// no die is left the shop follows it. A roll hands over its prize as owed; without one the flight
// credits the prize as it lands.
class LayerJigsawReward : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerJigsawReward)

    static constexpr int kCoins = 2000;

    // The prize the roll saved as owed: paid at the tap, or when the popup goes unclaimed.
    void takeOwed(std::shared_ptr<PendingReward> owed) { _owed = std::move(owed); }

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    GameItem item() const { return _item; }
    int amount() const { return _amount; }
    engine::Node* icon() const { return _icon; }

protected:
    LayerJigsawReward() = default;
    bool init() override;
    void onClosed() override;

private:
    GameItem _item = kItemNone;
    int _amount = 0;
    engine::Node* _icon = nullptr;
    std::shared_ptr<PendingReward> _owed;
    bool _claimed = false;
};
