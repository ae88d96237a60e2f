#pragma once

#include <array>

#include "merge/MergePopupLayer.h"

namespace engine::ui {
class Text;
}

// The merge shop: a chest of kind 0 for 4000 coins, and the host app's offers (messages 73 and
// 74, and 75 while the day-long discount runs, "merge_store_disconut"), with the tips that explain
// the three chests. The host app's purchases are delivered by the base scene's purchase poll.
class LayerMergeStore : public MergePopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerMergeStore)

    static constexpr int kCoinChestPrice = 4000;
    static constexpr int kDiscountSeconds = 86400;

    // Seconds left of the discount, 0 in the day after one ended; a new discount starts when
    // none ran for a day, or the saved end lies more than a day ahead.
    static int discountSecondsLeft();

    void refresh();
    void onTimerTick(float dt) { refresh(); }
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    engine::ui::Text* chestCountText() const { return _chestCount; }
    engine::ui::Text* countdownText() const { return _countdown; }
    engine::Node* discountButton() const { return _discountButton; }
    engine::Node* discountOnNode() const { return _discountOn; }
    engine::Node* discountOffNode() const { return _discountOff; }

protected:
    LayerMergeStore() = default;
    ~LayerMergeStore() override;
    bool init() override;

private:
    void buyCoinChest();
    void showChestTip(engine::Node* tipButton, int tag);

    engine::Node* _closeButton = nullptr;
    std::array<engine::Node*, 3> _tipButtons{};
    engine::Node* _coinChestButton = nullptr;
    std::array<engine::Node*, 2> _offerButtons{};
    engine::Node* _discountButton = nullptr;
    engine::ui::Text* _countdown = nullptr;
    engine::ui::Text* _chestCount = nullptr;
    engine::Node* _flyHolder = nullptr;
    engine::Node* _discountOn = nullptr;
    engine::Node* _discountOff = nullptr;
};
