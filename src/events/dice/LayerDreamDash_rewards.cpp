/*
 * Pays and presents what a board gives beyond its plain tools: the threshold rewards, the finished
 * board's coins and star pot, the gift box and the timed gift. Each reward is credited when it is
 * drawn or reached, and the panels, flights and count-ups that follow only show it, so closing
 * early costs the player nothing. showBoardComplete also moves the saved game to the next board
 * through advanceLevel, while the old board is still on screen. The two big panels share one glow,
 * and their collect buttons start the timed sequences that take them down.
 */
#include "events/dice/LayerDreamDash.h"

#include <cstdlib>
#include <string>

#include "common/EffectUtilities.h"
#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/NodeUtilities.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/platform/UserDefault.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "events/dice/DreamDashBoard.h"
#include "events/dice/RewardFlight.h"
#include "hub/SceneHome.h"
#include "level_flow/LayerChestReward.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kBannerEntry = 270;
constexpr int kRewardPanelEntry = 272;
constexpr int kCollectEntry = 276;
constexpr int kSlotPrefixEntry = 277;
constexpr int kCompletePanelEntry = 283;
constexpr int kTotalLabelEntry = 284;
constexpr int kPotLabelEntry = 225;
constexpr int kGlowEntry = 303;
constexpr int kEffectHolderEntry = 305;
constexpr int kEnterEffectEntry = 306;
constexpr int kGiftBoxEntry = 319;
constexpr int kGiftHolderEntry = 320;
constexpr int kFirstBoxParticlesEntry = 323;
constexpr int kLastBoxParticlesEntry = 327;
constexpr int kFirstBurstParticlesEntry = 329;
constexpr int kLastBurstParticlesEntry = 334;
constexpr int kTimedGiftEntry = 335;
constexpr int kMoneyGroupEntry = 221;
constexpr int kFirstOpenMarkEntry = 222;
constexpr int kTitlePictureEntry = 9;
constexpr int kTitleTextEntry = 60;
constexpr int kBodyTextEntry = 202;

constexpr int kTagCollectReward = 5;
constexpr int kTagCollectBoard = 6;
constexpr int kPanelZ = 5;
constexpr int kBoxZ = 10;
constexpr int kEffectZ = 20;

constexpr int kRewardOpenEnd = 36;
constexpr int kRewardCloseStart = 343;
constexpr int kRewardCloseEnd = 365;
constexpr int kGlowLoopEnd = 155;
constexpr int kCompleteOpenEnd = 43;
// The pot's part starts at frame 43, where the opening stops, so one continues the other without a
// jump.
constexpr int kCompletePotStart = 43;
constexpr int kCompletePotEnd = 168;
constexpr int kCompleteCloseStart = 262;
constexpr int kCompleteCloseEnd = 284;
constexpr int kBannerEnd = 70;
constexpr float kBannerSeconds = 1.25f;
constexpr int kEnterEffectEnd = 100;
constexpr float kEnterEffectSeconds = 2.5f;
constexpr int kGiftBoxEnd = 290;
constexpr float kCountInterval = 0.04f;
constexpr float kCountStepSeconds = 0.06f;

constexpr int kStarBonus = 1500;
constexpr int kPanelCoins = 2000;
constexpr float kCollectShrinkSeconds = 0.3f;
constexpr float kCollectShrunk = 0.1f;
constexpr float kRewardSpacing = 0.3f;
constexpr float kPotAfterCollect = 0.8f;
constexpr float kPanelCloseAfterPot = 0.6f;
constexpr float kPanelRemoveAfter = 0.33f;
constexpr float kMarkPopSeconds = 0.3f;
constexpr float kMarkSettleSeconds = 0.1f;
constexpr float kOldMarkFadeAfter = 0.4f;
constexpr float kOldMarkFadeSeconds = 0.3f;

constexpr float kPotShowAfterCount = 0.4f;
constexpr float kTotalAfterCount = 0.7f;
constexpr float kParticlesAfterCount = 1.0f;
constexpr float kTotalShownAfterCount = 1.2f;
constexpr float kCollectEnabledAfterTotal = 0.5f;
constexpr float kCompleteLeaveAfter = 2.5f;
constexpr float kCompleteRemoveAfter = 0.37f;

constexpr float kBoxSparkAfter = 1.58f;
constexpr float kBoxBurstAfter = 0.45f;
constexpr float kBoxIconAfter = 0.92f;
constexpr float kBoxIconSeconds = 1.33f;
constexpr float kBoxPotAfter = 1.0f;
constexpr float kBoxRemoveAfter = 0.5f;
constexpr float kTimedGiftPotAfter = 5.3f;
constexpr float kTimedGiftAppearSeconds = 0.3f;
constexpr float kPotPopScale = 1.4f;
constexpr float kPotPopSeconds = 0.15f;
constexpr float kPotPopPause = 0.105f;

const engine::Vec2 kInventoryCorner(60.0f, 1200.0f);
const engine::Vec2 kScreenCentre(360.0f, 640.0f);

// Amounts of drawn rewards: timed items in minutes, coins and stars in hundreds.
int drawnAmount(GameItem kind, int coinsBase, bool smallCounts)
{
    // This is a range check, so the timed kinds have to stay next to each other in GameItem. The
    // result is 10 to 15 minutes.
    if (kind >= kItemLightningTimed && kind <= kItemBoardBoostersTimed) {
        return std::rand() % 6 + 10;
    }
    // A base of 2000 gives 2000 to 4500 in steps of 100; a base of 1000 gives 1000 to 3500.
    if (kind == kItemCoins || kind == kItemDreamStars) {
        return std::rand() % 26 * 100 + coinsBase;
    }
    // The remaining kinds come as one or two pieces, or as exactly one when smallCounts is false.
    return smallCounts ? std::rand() % 2 + 1 : 1;
}

} // namespace

engine::Node* LayerDreamDash::panelOf(engine::Node* layout)
{
    return childByEntries(layout, {2, 3});
}

// Stars are not an inventory item here: they go to the pot of the current board and are saved
// under its level. Since the key is built from _level, stars must be credited before advanceLevel
// changes it. The pot's label is left alone; callers run refreshPot once the icon has flown.
void LayerDreamDash::creditReward(GameItem kind, int amount)
{
    if (kind == kItemDreamStars) {
        _pot += amount;
        setSavedInt(("gold_star_" + std::to_string(_level)).c_str(), _pot);
        return;
    }
    ItemInventory::addItem(kind, amount);
}

// Dice and stars fly to their own labels; other kinds, coins among them, go to the inventory
// corner.
engine::Vec2 LayerDreamDash::rewardTarget(GameItem kind) const
{
    if (kind == kItemDreamDice) {
        return screenPoint(_diceLabel);
    }
    if (kind == kItemDreamStars) {
        return screenPoint(_potLabel);
    }
    return kInventoryCorner;
}

// Draws three rewards, puts their icons in the panel's slots and credits them at once.
// checkThresholds calls this inside its batch, so the new threshold count and the rewards are
// saved together. _panelRewards and _panelSlots keep what was shown, for closeRewardPanel to send
// off later.
void LayerDreamDash::showRewardPanel()
{
    if (_rewardPanel != nullptr) {
        return;
    }
    playSound("tf_tai_keyboard");
    engine::Node* layout = nullptr;
    _rewardPanel = openPanel(kRewardPanelEntry, kRewardOpenEnd, _rewardTimeline, layout);
    addGlowEffect(_rewardPanel);
    engine::Node* panel = panelOf(layout);
    const bool pictureTitle = getLanguage() == 0;
    setVisibleIf(childByEntry(panel, kTitlePictureEntry), pictureTitle);
    engine::ui::Text* title = childByEntry<engine::ui::Text*>(panel, kTitleTextEntry);
    setVisibleIf(title, !pictureTitle);
    setLabelTextById(title, 553);
    // _rewarded is already raised when the panel opens, so 1 means the first threshold and the
    // other text belongs to the second; the third opens the complete panel instead.
    setLabelTextById(childByEntry<engine::ui::Text*>(panel, kBodyTextEntry), _rewarded == 1 ? 554 : 555);
    if (engine::ui::Widget* collect = bindButtonTouch(childByEntry(panel, kCollectEntry), this)) {
        // Both panels find their collect button under the same layout entry, so the tag is what
        // tells the two buttons apart.
        collect->setTag(kTagCollectReward);
        setLabelTextById(textLabelOf(collect), 310);
    }
    const auto& list = DreamDashBoard::rewardPanelKinds();
    const GameItem third = list[static_cast<std::size_t>(std::rand() % DreamDashBoard::kRewardPanelKinds)];
    // Coins are a flat 2000 in this panel and skip the draw; other kinds get their amount from
    // drawnAmount.
    const int thirdAmount = third == kItemCoins ? kPanelCoins : drawnAmount(third, 0, true);
    _panelRewards = {Item{kItemDreamStars, kStarBonus}, Item{kItemDreamDice, std::rand() % 2 + 1},
                     Item{third, thirdAmount}};
    const std::string prefix = stringTableEntry(kSlotPrefixEntry);
    for (std::size_t i = 0; i < _panelRewards.size(); ++i) {
        const Item& reward = _panelRewards[i];
        // Slots are numbered from 1 in the layout, so reward 0 sits in the slot ending in 1.
        // Without a slot the icon is not attached, but the reward is credited all the same.
        engine::Node* slot = panel != nullptr ? panel->getChildByName(prefix + std::to_string(i + 1)) : nullptr;
        if (engine::Node* icon = ItemInventory::itemRewardNode(reward.kind, reward.count, 0, false); slot != nullptr) {
            slot->addChild(icon);
        }
        // Shown, the rewards are the player's: collecting only sends them on their way.
        creditReward(reward.kind, reward.count);
        _panelSlots[i] = slot;
    }
}

// Sends the shown rewards on their way and then takes the panel down. The flights start 0.3 s
// apart, at 0, 0.3 and 0.6 s; the pot's label follows at 0.8 s, the closing animation at 1.4 s,
// and the panel is removed at 1.73 s. Nothing is credited here.
void LayerDreamDash::closeRewardPanel()
{
    if (_rewardPanel == nullptr) {
        return;
    }
    engine::Node* collect = _rewardPanel->findChildByName(stringTableEntry(kCollectEntry));
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(collect)) {
        // The button is disabled by the first tap, so a second tap during the closing does not
        // send the rewards flying again.
        if (!widget->isEnabled()) {
            return;
        }
        widget->setEnabled(false);
        widget->runAction(engine::Sequence::create(engine::ScaleTo::create(kCollectShrinkSeconds, kCollectShrunk),
                                                   engine::Hide::create(), nullptr));
    }
    for (std::size_t i = 0; i < _panelRewards.size(); ++i) {
        const Item reward = _panelRewards[i];
        // The start point is worked out now and copied into the callback, so the flight does not
        // need the slot later.
        const engine::Vec2 from = screenPoint(_panelSlots[i]);
        callLater(this, engine::CallFunc::create([this, reward, from] {
                      playSound("tf_sel_room");
                      flyItemReward(reward.kind, reward.count, from, rewardTarget(reward.kind));
                  }),
                  kRewardSpacing * static_cast<float>(i));
    }
    engine::Node* panel = _rewardPanel;
    engine::ActionTimeline* timeline = _rewardTimeline.get();
    // Kept by value for the marks at the end of the sequence, which runs 1.73 s later. The max
    // makes a count of zero point at the first mark, as there is no mark 0.
    const int reached = std::max(_rewarded, 1);
    panel->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPotAfterCollect), engine::CallFunc::create([this] { refreshPot(); }),
        engine::DelayTime::create(kPanelCloseAfterPot), engine::CallFunc::create([timeline] {
            playRange(timeline, kRewardCloseStart, kRewardCloseEnd, false);
            playSound("tf_tai_keyboard");
        }),
        engine::DelayTime::create(kPanelRemoveAfter), engine::CallFunc::create([this, reached] {
            // The glow is a child of the panel, so it has to go first: removing the panel alone
            // would leave _glow pointing at a node that went with it, and addGlowEffect would take
            // it for a glow still showing.
            closeGlow();
            if (_rewardPanel != nullptr) {
                _rewardPanel->removeFromParent();
                _rewardPanel = nullptr;
            }
            showThresholdBanner();
            showEnterEffect();
            engine::Node* group = childByEntry(_layout, kMoneyGroupEntry);
            if (engine::Node* mark = group != nullptr ? group->getChildByName("img_money_" + std::to_string(reached))
                                                      : nullptr) {
                mark->setVisible(true);
                mark->setScale(0.1f);
                mark->runAction(engine::Sequence::create(engine::ScaleTo::create(kMarkPopSeconds, 1.3f),
                                                         engine::ScaleTo::create(kMarkSettleSeconds, 1.0f), nullptr));
            }
            // The old marks are consecutive entries: threshold 1 fades entry 222 and threshold 2
            // fades entry 223, while the new mark pops up in the same place in the count.
            if (engine::Node* old = childByEntry(group, kFirstOpenMarkEntry + reached - 1)) {
                old->runAction(engine::Sequence::create(engine::DelayTime::create(kOldMarkFadeAfter),
                                                        engine::FadeOut::create(kOldMarkFadeSeconds),
                                                        engine::Hide::create(), nullptr));
            }
        }),
        nullptr));
}

// The amounts are read first, because advanceLevel zeroes _pot and changes _level. _total and
// _completePot keep them for the count-up. The payment and the step to the next board share one
// batch, so that a restart does not find the board paid but still open.
void LayerDreamDash::showBoardComplete()
{
    if (_completePanel != nullptr) {
        return;
    }
    // The board's coins and its star pot are paid, and the next board is set, the moment the
    // board is complete: the panel that counts them up only shows it.
    _total = DreamDashBoard::boardCoins(_level);
    // An empty pot counts as already added, which makes countUpTotal skip the pot's part of the
    // show.
    _potAdded = _pot == 0;
    const int pot = _pot;
    _completePot = pot;
    {
        engine::UserDefault::Batch batch;
        ItemCoins::addCoins(_total + pot);
        advanceLevel();
    }

    playSound("tf_bit_api");
    engine::Node* layout = nullptr;
    _completePanel = openPanel(kCompletePanelEntry, kCompleteOpenEnd, _completeTimeline, layout);
    addGlowEffect(_completePanel);
    engine::Node* panel = panelOf(layout);
    setLabelText(childByEntry<engine::ui::Text*>(panel, kPotLabelEntry), DreamDashBoard::potText(pot));
    setLabelText(childByEntry<engine::ui::Text*>(panel, kTotalLabelEntry), "0");
    setLabelTextById(childByEntry<engine::ui::Text*>(panel, kTitleTextEntry), 312);
    setLabelTextById(childByEntry<engine::ui::Text*>(panel, kBodyTextEntry), 557);
    if (engine::ui::Widget* collect = bindButtonTouch(childByEntry(panel, kCollectEntry), this)) {
        collect->setTag(kTagCollectBoard);
        // closeBoardComplete ignores a disabled button, so the panel cannot be collected before
        // countUpTotal has finished and enabled it.
        collect->setEnabled(false);
        collect->setVisible(false);
        setLabelTextById(textLabelOf(collect), 310);
    }
    _shownTotal = 0;
    _countAccumulated = 0.0f;
    schedule([this](float delta) { countUpTotal(delta); }, kCountInterval, "dream_dash_count");
}

// The schedule ticks every 0.04 s but a step needs 0.06 s: after one tick of exactly 0.04 s there
// is too little, after two there is 0.08 s, so the number moves on every second tick. The small
// allowance keeps rounding from delaying a step that is due.
void LayerDreamDash::countUpTotal(float delta)
{
    _countAccumulated += delta;
    if (_countAccumulated + 1e-6f < kCountStepSeconds) {
        return;
    }
    _countAccumulated = 0.0f;
    playSound("tf_you_declaration");
    _shownTotal = DreamDashBoard::countUpStep(_shownTotal, _total);
    engine::Node* panel = _completePanel;
    engine::ui::Text* totalLabel =
        panel != nullptr ? dynamic_cast<engine::ui::Text*>(panel->findChildByName(stringTableEntry(kTotalLabelEntry)))
                         : nullptr;
    setLabelText(totalLabel, std::to_string(_shownTotal));
    // The count ends on equality, so countUpStep has to land exactly on _total. A value that went
    // past it would leave the schedule running and the collect button disabled.
    if (_shownTotal != _total) {
        return;
    }
    unschedule("dream_dash_count");
    engine::Node* collect = panel != nullptr ? panel->findChildByName(stringTableEntry(kCollectEntry)) : nullptr;
    if (collect != nullptr) {
        // Shrunk while hidden, so that it can grow to full size when it is shown at the end.
        collect->setScale(kCollectShrunk);
        collect->setVisible(false);
    }
    engine::Node* potLabel = panel != nullptr ? panel->findChildByName(stringTableEntry(kPotLabelEntry)) : nullptr;
    // With 5000 board coins and a pot of 1500, the label counts up to 5000 and is then replaced by
    // 6500. Both parts were paid in showBoardComplete.
    const int total = _total + _completePot;
    const bool withPot = !_potAdded;
    _potAdded = true;
    engine::ActionTimeline* timeline = _completeTimeline.get();
    if (withPot) {
        if (potLabel != nullptr) {
            potLabel->runAction(engine::MoveBy::create(kPotShowAfterCount, engine::Vec2(0.0f, 40.0f)));
        }
        callLater(panel, engine::CallFunc::create([timeline] {
                      playSound("tf_dar_watchtower");
                      playRange(timeline, kCompletePotStart, kCompletePotEnd, false);
                  }),
                  kPotShowAfterCount);
        callLater(panel, engine::CallFunc::create([potLabel] { setVisibleIf(potLabel, true); }), kTotalAfterCount);
        callLater(panel, engine::CallFunc::create([panel] {
                      for (int burst = 0; burst < 5; ++burst) {
                          addParticleEffect(panel, "option/pla_set_how.plist", kScreenCentre, engine::Vec2(0.5f, 0.5f),
                                            1.0f);
                      }
                      for (const char* file : {"option/pla_vor_odr.plist", "option/pla_dna_noise.plist",
                                               "option/pla_net_dialog.plist", "option/pla_man_melbourne.plist"}) {
                          addParticleEffect(panel, file, kScreenCentre, engine::Vec2(0.5f, 0.5f), 1.0f);
                      }
                      playSound("tf_ter_height");
                  }),
                  kParticlesAfterCount);
    }
    // With a pot, the timeline starts at 0.4 s, its label shows at 0.7 s, the particles come at
    // 1.0 s, the full sum at 1.2 s and the button at 1.7 s. Without one, the sum is set at once
    // and the button follows after 0.5 s.
    const float totalAt = withPot ? kTotalShownAfterCount : 0.0f;
    callLater(panel, engine::CallFunc::create([potLabel, totalLabel, total] {
                  setVisibleIf(potLabel, false);
                  setLabelText(totalLabel, std::to_string(total));
              }),
              totalAt);
    callLater(panel, engine::CallFunc::create([collect] {
                  if (auto* widget = dynamic_cast<engine::ui::Widget*>(collect)) {
                      widget->setEnabled(true);
                      widget->setVisible(true);
                      widget->runAction(engine::ScaleTo::create(kCollectShrinkSeconds, 1.0f));
                  }
              }),
              totalAt + kCollectEnabledAfterTotal);
}

// Prepares the saved game for the next board: no money, an empty pot, and initDeamData cleared so
// that setupBoard draws new tools. From here on _level means the next board even though the old
// one is still shown, so whatever needs the old level must read it earlier.
void LayerDreamDash::advanceLevel()
{
    const int old = _level;
    _pot = 0;
    _shownMoney = 0;
    setSavedInt("collect_money", 0);
    setSavedBool("initDeamData", false);
    setSavedInt("dice_level_old", old);
    setSavedBool("showDiceLevelAni", true);
    _level = old + 1;
    // After the last level the series starts over: level kLevels - 1 becomes level 0 of the next
    // round. _round is raised before the level is saved below, so the 0 goes under the new round's
    // key and the finished round keeps its last level.
    if (_level >= DreamDashBoard::kLevels) {
        _level = 0;
        _round += 1;
        setSavedInt("dice_index", _round);
        setSavedBool("bCompleteAllBoards", true);
    }
    setSavedInt(("gold_star_" + std::to_string(_level)).c_str(), 0);
    setSavedInt(("dice_level_" + std::to_string(_round)).c_str(), _level);
}

// Leaves the board for the map. The coins were paid when the board was completed, so only their
// flight is shown. After 2.5 s the panel plays its closing and the map is requested; 0.37 s later
// the panel goes, and this layer removes itself.
void LayerDreamDash::closeBoardComplete()
{
    if (_completePanel == nullptr) {
        return;
    }
    engine::Node* collect = _completePanel->findChildByName(stringTableEntry(kCollectEntry));
    auto* widget = dynamic_cast<engine::ui::Widget*>(collect);
    // Unlike the reward panel, this one does not close without a working button: no widget, or one
    // still disabled by the count-up, ends the call here.
    if (widget == nullptr || !widget->isEnabled()) {
        return;
    }
    widget->setEnabled(false);
    playSound("tf_cil_champion");
    ItemCoins::showCoinsFlyEffect(this, screenPoint(collect), coinCounterPoint(), 0);
    widget->runAction(engine::Sequence::create(engine::ScaleTo::create(kCollectShrinkSeconds, kCollectShrunk),
                                               engine::Hide::create(), nullptr));
    engine::ActionTimeline* timeline = _completeTimeline.get();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kCompleteLeaveAfter), engine::CallFunc::create([timeline] {
            playRange(timeline, kCompleteCloseStart, kCompleteCloseEnd, false);
            playSound("tf_tai_keyboard");
            SceneHome::requestLayer(kLayerDreamDashMap);
        }),
        engine::DelayTime::create(kCompleteRemoveAfter), engine::CallFunc::create([this] {
            setSavedInt("show_reward_times", 0);
            closeGlow();
            if (_completePanel != nullptr) {
                _completePanel->removeFromParent();
                _completePanel = nullptr;
            }
        }),
        engine::RemoveSelf::create(), nullptr));
}

// Puts the current _pot on its label with a short pop. Callers delay it until the stars have
// landed, since _pot itself is raised earlier. An older pop is stopped and the scale reset, so
// quick calls do not leave the label enlarged.
void LayerDreamDash::refreshPot()
{
    setLabelText(_potLabel, DreamDashBoard::potText(_pot));
    if (_potLabel == nullptr) {
        return;
    }
    _potLabel->stopAllActions();
    _potLabel->setScale(1.0f);
    _potLabel->runAction(engine::Sequence::create(engine::ScaleTo::create(kPotPopSeconds, kPotPopScale),
                                                  engine::DelayTime::create(kPotPopPause),
                                                  engine::ScaleTo::create(kPotPopSeconds, 1.0f), nullptr));
}

// Draws a gift, credits it and then plays the box opening. While a box is open the call returns
// before drawing, so that landing gives no second gift.
void LayerDreamDash::openRandomGift()
{
    if (_giftBox != nullptr) {
        return;
    }
    playSound("tf_tai_keyboard");
    engine::Node* layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline;
    _giftBox = openPanel(kGiftBoxEntry, kGiftBoxEnd, timeline, layout);
    _giftBox->setLocalZOrder(kBoxZ);
    layout->setPosition(kScreenCentre);
    const auto& gifts = DreamDashBoard::giftKinds();
    const GameItem kind = gifts[static_cast<std::size_t>(std::rand() % DreamDashBoard::kGiftKinds)];
    // Coins and stars come to 2000 to 4500 here, and plain items to one or two.
    const int amount = drawnAmount(kind, 2000, true);
    creditReward(kind, amount);
    engine::Node* holder = childByEntry(layout, kGiftHolderEntry);
    engine::Node* box = _giftBox;
    const engine::Vec2 from = holder != nullptr ? screenPoint(holder) : kScreenCentre;
    // The waits add up: sparks at 1.58 s, the burst at 2.03 s, the icon at 2.95 s, its flight at
    // 4.28 s, the pot's label at 5.28 s, and the box is gone at 5.78 s. _giftBox is cleared just
    // before the node removes itself, which lets the next box open.
    box->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBoxSparkAfter), engine::CallFunc::create([layout] {
            playSound("tf_cra_profiler");
            for (int entry = kFirstBoxParticlesEntry; entry <= kLastBoxParticlesEntry; ++entry) {
                addParticleEffect(layout, stringTableEntry(entry).c_str(), engine::Vec2(), engine::Vec2(0.5f, 0.5f), 1.0f);
            }
        }),
        engine::DelayTime::create(kBoxBurstAfter), engine::CallFunc::create([layout] {
            for (int entry = kFirstBurstParticlesEntry; entry <= kLastBurstParticlesEntry; ++entry) {
                addParticleEffect(layout, stringTableEntry(entry).c_str(), engine::Vec2(), engine::Vec2(0.5f, 0.5f), 1.0f);
            }
        }),
        engine::DelayTime::create(kBoxIconAfter), engine::CallFunc::create([holder, kind, amount] {
            if (holder != nullptr) {
                engine::Node* icon = ItemInventory::itemRewardNode(kind, amount, 0, false);
                holder->addChild(icon);
                icon->runAction(engine::Sequence::create(engine::DelayTime::create(kBoxIconSeconds),
                                                         engine::RemoveSelf::create(), nullptr));
            }
        }),
        engine::DelayTime::create(kBoxIconSeconds), engine::CallFunc::create([this, kind, amount, from] {
            playSound("tf_sel_room");
            flyItemReward(kind, amount, from, rewardTarget(kind));
        }),
        engine::DelayTime::create(kBoxPotAfter), engine::CallFunc::create([this, kind] {
            if (kind == kItemDreamStars) {
                refreshPot();
            }
        }),
        engine::DelayTime::create(kBoxRemoveAfter), engine::CallFunc::create([this] { _giftBox = nullptr; }),
        engine::RemoveSelf::create(), nullptr));
}

// Serves both a new gift and one restored by setupBoard. While showGiftTime is false a place is
// drawn and saved; once the caller has set the flag, the saved place is used, so a restart does
// not move the gift.
void LayerDreamDash::placeTimedGift()
{
    if (!getSavedBool("showGiftTime", false)) {
        const auto& places = DreamDashBoard::timedGiftPlaces();
        setSavedInt("timeGiftPos", places[static_cast<std::size_t>(std::rand() % DreamDashBoard::kTimedGiftPlaces)]);
    }
    _timedGift.kind = DreamDashBoard::kTimedGift;
    _timedGift.place = DreamDashBoard::clampPlace(getSavedInt("timeGiftPos", 0));
    // The node is made once and reused: landOn only hides it, and the lines below place, show and
    // shrink it again.
    if (_timedGiftNode == nullptr && _board != nullptr) {
        _timedGiftNode = engine::CSLoader::createNode(stringTableEntry(kTimedGiftEntry));
        _board->addChild(_timedGiftNode, 3);
    }
    if (_timedGiftNode == nullptr) {
        return;
    }
    _timedGift.icon = _timedGiftNode;
    _timedGiftNode->setPosition(DreamDashBoard::toolPosition(_level, _timedGift.place));
    _timedGiftNode->setVisible(true);
    _timedGiftNode->setScale(0.0f);
    setLabelText(textLabelOf(_timedGiftNode), formatCountdownShort(std::max(giftSecondsLeft(), 0)));
    _timedGiftNode->runAction(engine::Sequence::create(engine::ScaleTo::create(kTimedGiftAppearSeconds, 0.5f),
                                                       engine::CallFunc::create([this] {
                                                           // The gift counts as being on the board only after
                                                           // it has grown in, so arrive cannot match it during
                                                           // those 0.3 s. The timer's tick is called directly
                                                           // to avoid waiting for the next one.
                                                           _timedGiftOnBoard = true;
                                                           onTimerTick(0.0f);
                                                       }),
                                                       nullptr));
}

// Gives the next gift of the list in turn, not at random. landOn calls it inside a batch with the
// taken flag, so the credit below is saved along with that flag.
void LayerDreamDash::openTimedGift()
{
    // The counter runs on past the list's end; each gift takes the entry it falls on.
    const auto& gifts = DreamDashBoard::giftKinds();
    const GameItem kind = gifts[static_cast<std::size_t>(timedGiftsGiven % DreamDashBoard::kGiftKinds)];
    ++timedGiftsGiven;
    // Coins and stars come to 1000 to 3500, less than from the gift box, and plain items to
    // exactly one.
    const int amount = drawnAmount(kind, 1000, false);
    // The chest shows the drop; every drop it shows is the player's.
    creditReward(kind, amount);
    // The chest becomes a sibling of this layer, not a child. Without a parent there is no chest
    // to see, but the reward is already credited.
    if (getParent() != nullptr) {
        LayerChestReward* chest = LayerChestReward::create();
        chest->addReward(kind, amount);
        getParent()->addChild(chest, kBoxZ);
    }
    // Only stars change a label on this screen; the 5.3 s hold the new pot back while the chest is
    // showing.
    if (kind == kItemDreamStars) {
        callLater(this, engine::CallFunc::create([this] { refreshPot(); }), kTimedGiftPotAfter);
    }
}

// Plays once and removes itself after 1.25 s. No pointer to it is kept, so nothing has to be
// cleared afterwards.
void LayerDreamDash::showThresholdBanner()
{
    const std::string file = stringTableEntry(kBannerEntry);
    engine::Node* banner = engine::CSLoader::createNode(file);
    banner->setPosition(380.0f, 560.0f);
    addChild(banner, kPanelZ);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    banner->runAction(timeline);
    timeline->gotoFrameAndPlay(0, kBannerEnd, false);
    banner->runAction(engine::Sequence::create(engine::DelayTime::create(kBannerSeconds), engine::RemoveSelf::create(),
                                               nullptr));
}

// Runs one effect at a time: while _enterEffect is set, further calls do nothing. The delayed
// callback removes the node and clears the pointer, and without that the effect could not play
// again.
void LayerDreamDash::showEnterEffect()
{
    engine::Node* holder = childByEntry(_layout, kEffectHolderEntry);
    if (_enterEffect != nullptr || holder == nullptr) {
        return;
    }
    const std::string file = stringTableEntry(kEnterEffectEntry);
    _enterEffect = engine::CSLoader::createNode(file);
    holder->addChild(_enterEffect, kEffectZ);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    _enterEffect->runAction(timeline);
    timeline->gotoFrameAndPlay(0, kEnterEffectEnd, false);
    callLater(this, engine::CallFunc::create([this] {
                  if (_enterEffect != nullptr) {
                      _enterEffect->removeFromParent();
                      _enterEffect = nullptr;
                  }
              }),
              kEnterEffectSeconds);
}

// The particles go to the bar's parent because getPosition() is given in the parent's coordinates.
void LayerDreamDash::playBarParticles()
{
    if (_moneyBar == nullptr) {
        return;
    }
    for (const char* file : {"option/pla_tem_elephant.plist", "option/pla_gla_father.plist", "option/pla_his_motion.plist"}) {
        addParticleEffect(_moneyBar->getParent(), file, _moneyBar->getPosition(), engine::Vec2(0.5f, 0.5f), 1.0f);
    }
}

// One glow serves both panels and loops behind the contents of the one that opened it. A call
// while _glow is set does nothing, so closeGlow has to run before another panel can have it.
void LayerDreamDash::addGlowEffect(engine::Node* behind)
{
    if (_glow != nullptr || behind == nullptr) {
        return;
    }
    const std::string file = stringTableEntry(kGlowEntry);
    _glow = engine::CSLoader::createNode(file);
    _glow->setPosition(kScreenCentre);
    behind->addChild(_glow, -1);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    _glow->runAction(timeline);
    timeline->gotoFrameAndPlay(0, kGlowLoopEnd, true);
}

void LayerDreamDash::closeGlow()
{
    if (_glow != nullptr) {
        _glow->removeFromParent();
        _glow = nullptr;
    }
}

// One hop lasts 0.4 + 0.2 + 1.0 = 1.6 s and ends by starting the next, so the chain goes on by
// itself. A roll calls this with 3, which stops the current hop and turns the icon by 30 degrees
// instead of 10; the second rotation undoes the first.
void LayerDreamDash::animateDiceIcon(int state)
{
    if (_diceIcon == nullptr) {
        return;
    }
    // The idle hops chain: 1, 3 (a roll) and 4 lead to 2, and 2 to 4. It draws no random numbers,
    // so an idle screen leaves the next roll's dice alone.
    const int next = state == 2 ? 4 : 2;
    const float turn = state == 3 ? 30.0f : 10.0f;
    _diceIcon->stopAllActions();
    _diceIcon->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpBy::create(0.4f, engine::Vec2(), 15.0f, 1),
                              engine::RotateBy::create(0.4f, turn), nullptr),
        engine::RotateBy::create(0.2f, -turn), engine::DelayTime::create(1.0f),
        engine::CallFunc::create([this, next] { animateDiceIcon(next); }), nullptr));
}
