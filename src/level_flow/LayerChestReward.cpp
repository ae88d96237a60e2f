#include "level_flow/LayerChestReward.h"

#include "common/PlatformBridge.h"
#include "common/Placement.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "level_flow/RewardShow.h"
#include "stores/ItemInventory.h"

namespace {

constexpr int kLayoutEntry = 391;
constexpr int kCloseButtonEntry = 4;
constexpr int kClaimButtonEntry = 212;
constexpr int kDropSpacing = 160;
constexpr float kTallLift = 160.0f;
constexpr float kFlyScale = 0.6f;

} // namespace

bool LayerChestReward::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseButtonEntry, 0);
    bindPanelButton(kClaimButtonEntry, 1);
    RewardShow::run(this, 1, [] { playSound("tf_ice_understand"); }, [this] { finish(); });
    return true;
}

void LayerChestReward::addReward(GameItem kind, int count)
{
    if (_rewards.size() >= kMaxDrops) {
        return;
    }
    _rewards.push_back({kind, count});
    engine::Node* holder = panel();
    if (holder == nullptr) {
        return;
    }
    if (engine::Node* icon = ItemInventory::itemRewardNode(kind, count, 0, false)) {
        holder->addChild(icon);
    }
    // The drops stand in a row in the middle of the panel.
    const int shown = static_cast<int>(_rewards.size());
    int index = 0;
    for (engine::Node* child : holder->getChildren()) {
        if (child->getName() == "RewardFrame") {
            child->setPosition(rowItemPosition(engine::Vec2(), index++, shown, kDropSpacing));
        }
    }
}

engine::Vec2 LayerChestReward::defaultTarget(GameItem kind)
{
    const float lift = isTallScreen() ? kTallLift : 0.0f;
    if (kind == kItemDreamDice) {
        return {600.0f, 170.0f};
    }
    if (kind == kItemDreamStars) {
        return {552.0f, 1212.59f + lift};
    }
    return {50.0f, 1230.0f + lift};
}

void LayerChestReward::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        finish();
    }
}

void LayerChestReward::finish()
{
    if (_finished) {
        return;
    }
    _finished = true;
    playSound("tf_sel_room");
    if (!_rewards.empty()) {
        if (flyTarget == engine::Vec2(-1.0f, -1.0f)) {
            flyTarget = defaultTarget(_rewards.front().kind);
        }
        // Paid by the opener already: the flight is only the look of it.
        if (engine::Node* parent = getParent()) {
            ItemInventory::showItemFlyEffect(_rewards.front().kind, parent, engine::Vec2(360.0f, 640.0f), flyTarget,
                                             _rewards.front().count, kFlyScale, false);
        }
    }
    close();
}
