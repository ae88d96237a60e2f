/*
 * Shows three rewards in their slots and, after one press of collect, sends an icon of each to the
 * counters before closing. Two entries share the same setup: init draws and pays for itself,
 * createPaid takes rewards its caller has paid. Collecting only animates, so the player's stock
 * doesn't depend on it. The board flag is copied during setup, and the copy decides the flight
 * targets and who is refreshed at the end.
 */
#include "events/dice/LayerMonopolyBuildReward.h"

#include <cstdlib>
#include <string>

#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerMonopoly.h"
#include "events/dice/RewardFlight.h"
#include "stores/ItemInventory.h"
#include "stores/ItemVillaButton.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr DicePopupFrame kFrame{2575, "tf_mem_infinite", 200, 0, 35, 182, 204, nullptr, 0.36666667f};
constexpr int kContentEntry = 219;
constexpr int kTitleEntry = 279;
constexpr int kTextEntry = 450;
constexpr int kLightEntry = 2579;
constexpr int kCollectEntry = 2580;
constexpr int kSlotPrefixEntry = 622;
constexpr int kTitleText = 303;
constexpr int kTextText = 309;
constexpr int kCollectText = 310;
constexpr int kTagCollect = 5;
constexpr float kLightTurnSeconds = 3.0f;
constexpr float kIconScale = 1.3f;
constexpr int kCoins = 2000;
constexpr int kBoosterKinds = 6;
constexpr float kFlightSpacing = 0.3f;
constexpr float kCloseAfter = 1.9f;
const engine::Vec2 kBoardItemTarget(55.0f, 1220.0f);
const engine::Vec2 kBoardDiceTarget(575.0f, 150.0f);
const engine::Vec2 kVillaTarget(40.0f, 612.0f);
// The counters at the top stand 160 higher on a tall screen.
constexpr float kTallLift = 160.0f;

} // namespace

LayerMonopolyBuildReward::Rewards LayerMonopolyBuildReward::drawRewards()
{
    // The remainder by 6 gives 0 to 5, so the cast relies on the boosters holding the first six
    // values of GameItem; a draw of 13, for example, gives kind 1.
    return {Item{kItemCoins, kCoins}, Item{static_cast<GameItem>(std::rand() % kBoosterKinds), 1},
            Item{kItemMonopolyDice, 1}};
}

void LayerMonopolyBuildReward::pay(const Rewards& rewards)
{
    engine::UserDefault::Batch batch;
    for (const Item& reward : rewards) {
        ItemInventory::addItem(reward.kind, reward.count);
    }
}

LayerMonopolyBuildReward* LayerMonopolyBuildReward::createPaid(const Rewards& rewards)
{
    auto* popup = new LayerMonopolyBuildReward();
    // A failed setup deletes the popup and returns null, so a caller that has already paid must be
    // ready to go on without one.
    if (popup->initWithRewards(rewards)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool LayerMonopolyBuildReward::init()
{
    // Nobody paid these: they are paid as the popup shows them.
    const Rewards rewards = drawRewards();
    if (!initWithRewards(rewards)) {
        return false;
    }
    // Paying comes after the setup, so a popup that fails to load pays nothing.
    pay(rewards);
    return true;
}

bool LayerMonopolyBuildReward::initWithRewards(const Rewards& rewards)
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    _rewards = rewards;
    // The static flag is read once here. Later steps use this copy, so a change of the flag while
    // the popup is open can't mix the two modes.
    _boardMode = LayerMonopoly::isMonopoly;
    engine::Node* content = childByEntry(layoutNode(), kContentEntry);
    setLabelTextById(childByEntry<engine::ui::Text*>(content, kTitleEntry), kTitleText);
    setLabelTextById(childByEntry<engine::ui::Text*>(content, kTextEntry), kTextText);
    if (engine::Node* light = childByEntry(content, kLightEntry)) {
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360.0f)));
    }
    if (engine::ui::Widget* collect = bindButton(childByEntry(content, kCollectEntry), kTagCollect)) {
        setLabelTextById(dynamic_cast<engine::ui::Text*>(collect->getChildByName("text")), kCollectText);
    }
    const std::string prefix = stringTableEntry(kSlotPrefixEntry);
    // Slots are numbered from 1, so reward 0 goes to the slot ending in 1. A missing slot costs
    // only the picture: the reward stays in _rewards and still flies on collect.
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        engine::Node* slot = content != nullptr ? content->getChildByName(prefix + std::to_string(i + 1)) : nullptr;
        if (slot == nullptr) {
            continue;
        }
        if (engine::Node* icon = ItemInventory::itemIconNode(_rewards[i].kind, _rewards[i].count, 0, false)) {
            icon->setScale(kIconScale);
            slot->addChild(icon);
        }
        if (engine::Node* copy = ItemInventory::itemIconNode(_rewards[i].kind, _rewards[i].count, 0, false)) {
            copy->setScale(kIconScale);
            copy->setVisible(false);
            // The slot's position is in its parent's coordinates; the trip through world space
            // turns it into the popup's own. The copy stays hidden and only marks where the flight
            // starts.
            copy->setPosition(convertToNodeSpace(slot->getParent()->convertToWorldSpace(slot->getPosition())));
            addChild(copy, 1);
            _copies[i] = copy;
        }
    }
    return true;
}

void LayerMonopolyBuildReward::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!buttonTouchReleased(sender, type) || widget == nullptr || widget->getTag() != kTagCollect || _collected) {
        return;
    }
    // Set before anything is scheduled, so a second release can't start the flights again.
    _collected = true;
    playSound("tf_win_pet");
    widget->setTouchEnabled(false);
    const float lift = isTallScreen() ? kTallLift : 0.0f;
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        const Item reward = _rewards[i];
        engine::Vec2 target = kVillaTarget;
        if (_boardMode) {
            target = reward.kind == kItemMonopolyDice ? kBoardDiceTarget : kBoardItemTarget + engine::Vec2(0.0f, lift);
        }
        engine::Node* copy = _copies[i];
        // Without a copy the flight starts at the popup's origin. The three flights begin at 0,
        // 0.3 and 0.6 s, which leaves the last one 1.3 s before the popup closes.
        const engine::Vec2 from = copy != nullptr ? copy->getPosition() : engine::Vec2();
        callLater(this, engine::CallFunc::create([this, reward, from, target, copy] {
                      playSound("tf_sel_room");
                      if (copy != nullptr) {
                          copy->removeFromParent();
                      }
                      flyRewardIcon(reward.kind, reward.count, this, from, target, kIconScale);
                  }),
                  kFlightSpacing * static_cast<float>(i));
    }
    callLater(this, engine::CallFunc::create([this] { close(); }), kCloseAfter);
}

void LayerMonopolyBuildReward::onClosed()
{
    if (_boardMode) {
        if (auto* board = dynamic_cast<LayerMonopoly*>(getParent())) {
            board->refreshAfterPopup();
        }
    } else if (auto* villa = dynamic_cast<ItemVillaButton*>(getParent())) {
        villa->refreshProgress(false);
    }
    // Cleared in both modes, so a later popup opened elsewhere isn't taken for one from the board.
    LayerMonopoly::isMonopoly = false;
}
