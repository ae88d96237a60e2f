#pragma once

#include "stores/GameItem.h"
#include "stores/PopupLayer.h"

namespace engine {
class SkeletonAnimation;
}

// The chest-opening popup of the home map's star chest and level chest: three rewards drawn as it
// opens (coins, a booster, coins), the chest opened on the first press of its button and the
// rewards paid on the second.
class LayerChestOpen : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerChestOpen)

    static constexpr int kStarChest = 1;

    // 1 the star chest, any other value the level chest: loads that chest's skeleton and starts
    // the opening.
    void setChestKind(int kind);
    int chestKind() const { return _kind; }
    engine::SkeletonAnimation* chestSkeleton() const { return _chestSkeleton; }
    engine::ui::Widget* button() const { return _button; }
    bool opened() const { return _opened; }

    static constexpr int kRewards = 3;
    GameItem items[kRewards] = {kItemCoins, kItemBlueBall, kItemCoins};
    int amounts[kRewards] = {0, 0, 0};

protected:
    LayerChestOpen() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    void drawRewards();
    void open();
    void pay();

    engine::SkeletonAnimation* _chestSkeleton = nullptr;
    int _kind = -1;
    engine::ui::Widget* _button = nullptr;
    bool _opened = false;
    bool _paid = false;
};
