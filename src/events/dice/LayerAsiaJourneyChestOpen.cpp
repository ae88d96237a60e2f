/*
 * Draws one of nine rewards and settles it in init(), so everything that follows is display. A
 * balloon drawn while the guide stands at step 0 stops halfway, waits for the tap in
 * onButtonTouch() and then starts the token's jump. Any other chest plays to its end by itself and
 * goes through payOut(), which flies the icon or starts the event screen's own animations. Both
 * paths end with the popup removing itself. _reward is fixed in init(), and payOut() relies on it
 * afterwards as the index into both reward tables.
 */
#include "events/dice/LayerAsiaJourneyChestOpen.h"

#include <cstdlib>

#include "common/NodeUtilities.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/platform/UserDefault.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/RewardFlight.h"
#include "hub/LayerGuide.h"
#include "hub/SceneHome.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr int kLayoutEntry = 1240;
constexpr int kRootEntry = 2;
constexpr int kChestGroupEntry = 1245;
constexpr int kLidEntry = 1246;
constexpr int kBaseEntry = 1247;
constexpr int kHolderEntry = 622;
constexpr int kOuterHolderEntry = 111;
constexpr int kCollectEntry = 1250;
constexpr int kGuidedEnd = 100;
constexpr int kOpenEnd = 150;
// The delays follow the frame numbers above: at 60 frames a second this is the 100 frames up to
// kGuidedEnd, and kPayAfter plus kRemoveAfter is 2.5 s, the 150 frames up to kOpenEnd. Change a
// frame number and its delay together.
constexpr float kGuideAfter = 1.6666666f;
constexpr float kPayAfter = 1.9833333f;
constexpr float kRemoveAfter = 0.51666665f;
constexpr float kGuidedPayAfter = 0.48333332f;
constexpr float kPotAfter = 0.8f;
constexpr float kIconScale = 1.3f;
constexpr float kFlightScale = 0.8f;
// A balloon that would carry the token no further than this is drawn again among the rest.
constexpr int kShortestBalloon = 9;
constexpr int kRedrawRange = 5;
const engine::Vec2 kCoinCounterOffset(15.0f, -45.0f);

bool isPotReward(int reward)
{
    return LayerAsiaJourneyChestOpen::rewardItems[static_cast<std::size_t>(reward)] == kItemAsiaCoins;
}

engine::Vec2 worldOf(const engine::Node* node)
{
    return node != nullptr ? node->convertToWorldSpaceAR(engine::Vec2()) : engine::Vec2();
}

} // namespace

// Entry i pairs with rewardItemCount[i], so entries 4, 6 and 8 put 2000, 3000 and 5000 coins in
// the pot. The order matters beyond the pairing: kBalloon is the index of the chest item here, and
// kRedrawRange covers the entries in front of it.
const std::array<GameItem, LayerAsiaJourneyChestOpen::kRewards> LayerAsiaJourneyChestOpen::rewardItems = {
    kItemLightning, kItemBoardBoosters, kItemAsiaDice, kItemLevelBooster, kItemAsiaCoins,
    kItemAsiaChest, kItemAsiaCoins,     kItemGlowworms, kItemAsiaCoins,
};
const std::array<int, LayerAsiaJourneyChestOpen::kRewards> LayerAsiaJourneyChestOpen::rewardItemCount = {
    2, 2, 2, 1, 2000, 1, 3000, 2, 5000,
};

LayerAsiaJourney* LayerAsiaJourneyChestOpen::eventScreen()
{
    engine::Node* home = SceneHome::instance != nullptr ? static_cast<engine::Node*>(SceneHome::instance)
                                                        : engine::Director::getInstance()->getRunningScene();
    return home != nullptr ? childByEntry<LayerAsiaJourney*>(home, LayerAsiaJourney::kNodeNameEntry) : nullptr;
}

bool LayerAsiaJourneyChestOpen::init()
{
    // The chest plays its own frames once its reward is known.
    if (!initWithFrame({kLayoutEntry, "tf_nat_come", 250, 0, 0, kGuidedEnd, kOpenEnd})) {
        return false;
    }
    engine::Node* layout = layoutNode();
    (void)childByEntry(layout, kRootEntry);
    engine::Node* group = childByEntries(layout, {kOuterHolderEntry, kChestGroupEntry});
    (void)childByEntry(group, kLidEntry);
    (void)childByEntry(group, kBaseEntry);
    _holder = childByEntry(group, kHolderEntry);

    _reward = std::rand() % kRewards;
    LayerAsiaJourney* screen = eventScreen();
    // The second draw takes 0..4 and so can't give the balloon again. With the token too near,
    // each of those five comes up in about 6 of 45 chests (1/9 from the first draw plus 1/9 times
    // 1/5), while 6, 7 and 8 stay at 1/9.
    if (_reward == kBalloon && screen != nullptr && screen->balloonSteps() <= kShortestBalloon) {
        _reward = std::rand() % kRedrawRange;
    }
    const GameItem item = rewardItems[static_cast<std::size_t>(_reward)];
    const int count = rewardItemCount[static_cast<std::size_t>(_reward)];
    if (engine::Node* icon = ItemInventory::itemIconNode(item, count, 0, true); icon != nullptr && _holder != nullptr) {
        icon->setScale(kIconScale);
        _holder->addChild(icon);
    }
    _collect = bindButton(childByEntry(layout, kCollectEntry), 0);
    // The button stays off unless the guided balloon below turns it on; a chest that closes by
    // itself takes no tap.
    if (_collect != nullptr) {
        _collect->setEnabled(false);
    }

    // The chest counts for the task, and its reward is the player's, as soon as it is drawn: the
    // pot's coins go to the pot, once, and a balloon moves the token on the board, whose jump
    // only shows it later.
    {
        engine::UserDefault::Batch batch;
        LayerAsiaJourney::addTaskProgress(kAsiaTaskChests, 1);
        if (isPotReward(_reward)) {
            // The sum stops at the integer limit, so a very full pot can't wrap to a negative
            // amount.
            LayerAsiaJourney::setCoinPot(saturatingAdd(LayerAsiaJourney::coinPot(), count));
        } else if (_reward != kBalloon) {
            ItemInventory::addItem(item, count);
        } else if (screen != nullptr) {
            screen->giveBalloon();
        }
    }

    // The guided balloon plays only the first 100 frames and then stands still. No removal is
    // scheduled on this path, so the popup stays until the tap, and the button comes on only after
    // the guide has been given the holder to point at.
    if (_reward == kBalloon && LayerAsiaJourney::guideStep() == 0) {
        timeline()->gotoFrameAndPlay(0, kGuidedEnd, false);
        engine::Node* holder = _holder;
        callLater(this, engine::CallFunc::create([this, holder] {
                      if (LayerGuide::instance != nullptr) {
                          LayerGuide::instance->tryShowAsiaSetHowGuide(holder);
                      }
                      playSound("tf_scr_into");
                      if (_collect != nullptr) {
                          _collect->setEnabled(true);
                      }
                  }),
                  kGuideAfter);
        return true;
    }
    timeline()->gotoFrameAndPlay(0, kOpenEnd, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kPayAfter),
                                       engine::CallFunc::create([this] { payOut(); }),
                                       engine::DelayTime::create(kRemoveAfter), engine::RemoveSelf::create(), nullptr));
    return true;
}

// Adds nothing to the player's items, since init() has done that; it only shows where the reward
// went. The target starts as the coin counter and is replaced by the pot for pot coins or by the
// dice counter for dice.
void LayerAsiaJourneyChestOpen::payOut()
{
    playSound("tf_scr_into");
    setVisibleIf(_holder, false);
    const engine::Vec2 from = worldOf(_holder);
    engine::Vec2 target = ItemCoins::endPos + kCoinCounterOffset;
    LayerAsiaJourney* screen = eventScreen();
    if (screen != nullptr) {
        if (isPotReward(_reward)) {
            target = worldOf(screen->coinPotNode());
            // Scheduled on the event screen and not on this chest: the chest removes itself about
            // 0.52 s after this call, before the 0.8 s are over.
            callLater(screen, engine::CallFunc::create([screen] { screen->playPotGrowth(); }), kPotAfter);
        } else if (rewardItems[static_cast<std::size_t>(_reward)] == kItemAsiaDice) {
            target = worldOf(screen->diceCounterNode());
        } else if (_reward == kBalloon) {
            screen->balloonJump(from);
        }
    }
    // The balloon has no icon flight; the token's jump, started above from the holder's place,
    // stands in for it.
    if (_reward == kBalloon) {
        return;
    }
    // The flight is given the parent as its node, because this popup is about to go. Both ends are
    // world positions and have to be turned into the parent's space first.
    if (engine::Node* parent = getParent()) {
        flyRewardIcon(rewardItems[static_cast<std::size_t>(_reward)], rewardItemCount[static_cast<std::size_t>(_reward)],
                      parent, parent->convertToNodeSpace(from), parent->convertToNodeSpace(target), kFlightScale);
    }
    playSound("tf_sel_room");
}

// Serves the guided balloon alone. The first finished touch plays frames 100 to 150 and schedules
// the jump and the removal; _tapped keeps a second touch from moving the token's animation twice.
// The jump itself was already recorded by giveBalloon() in init().
void LayerAsiaJourneyChestOpen::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED || _tapped) {
        return;
    }
    _tapped = true;
    timeline()->gotoFrameAndPlay(kGuidedEnd, kOpenEnd, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kGuidedPayAfter), engine::CallFunc::create([this] {
                                           setVisibleIf(_holder, false);
                                           LayerAsiaJourney* screen =
                                               getParent() != nullptr
                                                   ? childByEntry<LayerAsiaJourney*>(getParent(),
                                                                                     LayerAsiaJourney::kNodeNameEntry)
                                                   : nullptr;
                                           if (screen != nullptr) {
                                               screen->balloonJump(worldOf(_holder));
                                           }
                                       }),
                                       engine::DelayTime::create(kRemoveAfter), engine::RemoveSelf::create(), nullptr));
}
