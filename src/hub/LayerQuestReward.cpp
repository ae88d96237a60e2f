/*
 * Gathers quest rewards as icons, shows them in a row and pays them when the button is released.
 * Three parallel lists hold icon, kind and count under one index: addRewardItem fills them, show
 * moves the icons to their places and collect walks the lists to pay. Call show after the rewards
 * are added, since it lays out just those present at that moment. Payment starts at once on
 * collect, while the popup itself goes a second later.
 */
#include "hub/LayerQuestReward.h"

#include "common/Language.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "hub/HomePopupChain.h"
#include "hub/RewardFlight.h"
#include "hub/SceneHome.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/ItemLevelQuest.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr int kLayoutEntry = 2394;
constexpr int kRootEntry = 2;
constexpr int kTitlePictureEntry = 1697;
constexpr int kTitleLabelEntry = 60;
constexpr int kNoteEntry = 2400;
constexpr int kButtonEntry = 50;
constexpr int kTitleText = 20;
constexpr int kNoteText = 21;
// The layout's button has no picture of its own: without a caption the one way out of the popup
// would not show.
constexpr int kCollectText = 36;
constexpr int kShowTo = 50;
constexpr float kMoveTime = 1.0f;
constexpr float kShownScale = 1.2f;
constexpr int kIconRaise = 5;
constexpr float kRowY = 610.0f;
constexpr float kTallRowY = 690.0f;
// The popup goes a second after the collect, once its closing frames have played.
constexpr float kRemovalDelay = 1.0f;
constexpr float kFlightScale = 0.6f;
const engine::Vec2 kCoinFlightStart(360.0f, 640.0f);
// The coin counter's node stands in the top group, which a tall screen raises by 160.
const engine::Vec2 kCounterOffset(-84.0f, 0.0f);
const engine::Vec2 kTallCounterOffset(-84.0f, 160.0f);

} // namespace

bool LayerQuestReward::init()
{
    if (!initWithLayout(kLayoutEntry, false)) {
        return false;
    }
    const bool firstLanguage = getLanguage() == 0;
    // Language 0 shows the title as a picture, other languages as a text label; one hides whenever
    // the other shows.
    setVisibleIf(childByEntry(layoutNode(), kTitlePictureEntry), firstLanguage);
    auto* title = dynamic_cast<engine::ui::Text*>(childByEntries(layoutNode(), {kRootEntry, kTitleLabelEntry}));
    setVisibleIf(title, !firstLanguage);
    setLabelTextById(title, kTitleText);
    setLabelTextById(childByEntry<engine::ui::Text*>(panel(), kNoteEntry), kNoteText);
    setLabelTextById(textLabelOf(bindPanelButton(kButtonEntry, 0)), kCollectText);
    return true;
}

// Centres the row on x = 360. Two rewards stand 200 apart, three or more 150 apart: n = 3 gives
// 435 - 225 = 210, then 360 and 510.
engine::Vec2 LayerQuestReward::layoutRewards(int n, int i)
{
    const float y = isTallScreen() ? kTallRowY : kRowY;
    switch (n) {
    case 1:
        return {360.0f, y};
    case 2:
        return {i == 0 ? 260.0f : 460.0f, y};
    default:
        return {static_cast<float>(435 + 150 * i - 75 * n), y};
    }
}

void LayerQuestReward::addRewardItem(GameItem kind, int count, const engine::Vec2& worldPosition)
{
    engine::Node* icon = ItemInventory::itemRewardNode(kind, count, kIconRaise, true);
    if (icon == nullptr) {
        // Paid like every other reward, shown as nothing.
        icon = engine::Node::create();
    }
    icon->setPosition(convertToNodeSpace(worldPosition));
    addChild(icon, 0, "item");
    // All three lists grow together, also for the empty node, because collect reads _icons[i] with
    // the index of the kind.
    _icons.push_back(icon);
    _kinds.push_back(kind);
    _counts.push_back(count);
}

std::vector<Item> LayerQuestReward::rewards() const
{
    std::vector<Item> items;
    for (std::size_t i = 0; i < _kinds.size(); ++i) {
        items.push_back({_kinds[i], _counts[i]});
    }
    return items;
}

void LayerQuestReward::show()
{
    setVisible(true);
    playRange(timeline(), 0, kShowTo, false);
    const int count = static_cast<int>(_icons.size());
    for (int i = 0; i < count; ++i) {
        engine::Node* icon = _icons[static_cast<std::size_t>(i)];
        // Stops a move still running from an earlier show, which would pull the icon against the
        // new one.
        icon->stopAllActions();
        icon->runAction(engine::Spawn::create(engine::MoveTo::create(kMoveTime, layoutRewards(count, i)),
                                              engine::ScaleTo::create(kMoveTime, kShownScale), nullptr));
        playSound("tf_sel_room");
    }
}

void LayerQuestReward::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        collect(dynamic_cast<engine::ui::Widget*>(sender));
    }
}

void LayerQuestReward::collect(engine::ui::Widget* button)
{
    // A second release during the closing second would pay everything again.
    if (_collected) {
        return;
    }
    _collected = true;
    if (button != nullptr) {
        button->setEnabled(false);
    }
    // Before the chain's next pass: the map holds its play button while a reward waits.
    ItemLevelQuest::willReward = false;
    playRange(timeline(), kPopupCloseStartFrame, kPopupCloseEndFrame, false);
    playSound("tf_con_deduction");
    // The popup is announced as closed while it still exists; RemoveSelf comes last.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemovalDelay),
                                       engine::CallFunc::create(&HomePopupChain::announcePopupClosed),
                                       engine::RemoveSelf::create(), nullptr));

    // The flights outlive the popup on its holder.
    engine::Node* holder = getParent() != nullptr ? getParent() : this;
    // Flights aim at the coin counter when the home scene has one, otherwise at this stored end
    // position.
    engine::Vec2 target = ItemCoins::endPos;
    engine::Node* counter = SceneHome::instance != nullptr ? SceneHome::instance->coinHolder() : nullptr;
    if (counter != nullptr) {
        target = counter->getPosition() + (isTallScreen() ? kTallCounterOffset : kCounterOffset);
    }
    int coins = 0;
    for (std::size_t i = 0; i < _kinds.size(); ++i) {
        // Coins are summed for one flight: rewards of 50 and 100 coins fly as a single 150. Other
        // kinds are paid one by one from where their icon stands.
        if (_kinds[i] == kItemCoins) {
            coins = saturatingAdd(coins, _counts[i]);
            continue;
        }
        // The icon's position is relative to this popup, so it goes through world space to reach
        // the holder's.
        const engine::Vec2 from = holder->convertToNodeSpace(convertToWorldSpace(_icons[i]->getPosition()));
        payItemAndFly(_kinds[i], holder, from, target, _counts[i], kFlightScale);
        playSound("tf_sel_room");
    }
    // No coin reward, or a sum of zero, starts no coin flight.
    if (coins >= 1) {
        payCoinsAndFly(holder, kCoinFlightStart, target, coins);
    }
}
