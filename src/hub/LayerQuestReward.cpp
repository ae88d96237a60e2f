#include "hub/LayerQuestReward.h"

#include "common/Placement.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "engine/actions/ActionInterval.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/ItemLevelQuest.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 2394;
constexpr int kCloseButtonEntry = 4;
constexpr int kCollectButtonEntry = 212;
constexpr int kShowFrom = 0;
constexpr int kShowTo = 50;
constexpr float kMoveTime = 1.0f;
constexpr float kShownScale = 1.2f;
constexpr int kRowSpacing = 160;
const engine::Vec2 kRowCentre(360.0f, 700.0f);
// Rewards that are not coins fly down toward the home map's bottom bar.
const engine::Vec2 kItemFlightTarget(360.0f, 120.0f);

} // namespace

bool LayerQuestReward::init()
{
    if (!initWithLayout(kLayoutEntry, false)) {
        return false;
    }
    // Closing collects too: a finished quest's reward is never lost by dismissing it.
    bindPanelButton(kCloseButtonEntry, 0);
    bindPanelButton(kCollectButtonEntry, 1);
    return true;
}

void LayerQuestReward::addRewardItem(GameItem kind, int count, const engine::Vec2& worldPosition)
{
    engine::Node* icon = ItemInventory::itemRewardNode(kind, count, 0, false);
    _rewards.push_back({kind, count});
    if (icon == nullptr) {
        return;
    }
    icon->setPosition(convertToNodeSpace(worldPosition));
    addChild(icon, 1, "item");
    _icons.push_back(icon);
}

void LayerQuestReward::show()
{
    setVisible(true);
    playRange(timeline(), kShowFrom, kShowTo, false);
    const int count = static_cast<int>(_icons.size());
    for (int i = 0; i < count; ++i) {
        engine::Node* icon = _icons[static_cast<std::size_t>(i)];
        const engine::Vec2 place = convertToNodeSpace(rowItemPosition(kRowCentre, i, count, kRowSpacing));
        icon->stopAllActions();
        icon->runAction(engine::Spawn::create(engine::MoveTo::create(kMoveTime, place),
                                              engine::ScaleTo::create(kMoveTime, kShownScale), nullptr));
        playSound("tf_sel_room");
    }
}

void LayerQuestReward::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        collect();
    }
}

void LayerQuestReward::collect()
{
    if (_collected) {
        return;
    }
    _collected = true;
    playSound("tf_win_pet");
    // The flights run on the holder: they must land after this popup has gone.
    engine::Node* flightLayer = getParent() != nullptr ? getParent() : this;
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        const Item& reward = _rewards[i];
        const engine::Vec2 from = i < _icons.size() ? _icons[i]->getParent()->convertToWorldSpace(_icons[i]->getPosition())
                                                    : kRowCentre;
        const engine::Vec2 start = flightLayer->convertToNodeSpace(from);
        if (reward.kind == kItemCoins) {
            ItemCoins::showCoinsFlyEffect(flightLayer, start, flightLayer->convertToNodeSpace(ItemCoins::endPos),
                                          reward.count);
        } else {
            ItemInventory::showItemFlyEffect(reward.kind, flightLayer, start,
                                             flightLayer->convertToNodeSpace(kItemFlightTarget), reward.count, 1.0f);
        }
    }
    for (engine::Node* icon : _icons) {
        icon->setVisible(false);
    }
    ItemLevelQuest::willReward = false;
    close();
}

engine::Vec2 LayerQuestReward::layoutRewards(int n, int i)
{
    const float y = isTallScreen() ? 690.0f : 610.0f;
    if (n == 1) {
        return {360.0f, y};
    }
    if (n == 2) {
        return {i == 0 ? 260.0f : 460.0f, y};
    }
    return {435.0f + 150.0f * static_cast<float>(i) - 75.0f * static_cast<float>(n), y};
}
