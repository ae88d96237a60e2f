/*
 * Shows an area's rewards, holds the claim button back until the opening has played, then flies a
 * second set of reward nodes onto the home map. Slots tie everything together: the same index
 * selects the item, its count and its holder in the panel. Claiming is display only: the items are
 * added by grantAreaReward, which neither init nor the claim calls. The flights belong to the home
 * scene and so outlive the popup.
 */
#include "build/LayerBuildReward.h"

#include <cstdlib>
#include <string>

#include "build/LayerHomeBuild.h"
#include "build/NewHomeScene.h"
#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "hub/SceneHome.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 3165;
constexpr int kClaimEntry = 1250;
constexpr int kPanelEntry = 2;
constexpr int kHolderEntry = 277;
constexpr int kMessageEntry = 2400;
constexpr int kMessageTextId = 21;
constexpr int kClaimTag = 0;

constexpr int kOpenTo = 180;
constexpr int kCloseFrom = 180;
constexpr int kCloseTo = 200;
constexpr float kRewardScale = 0.85f;

// The claim waits for the opening to be heard out: 73 and 62 frames, then 0.75 s (3 s in all).
constexpr float kFirstChime = 73.0f / 60.0f;
constexpr float kSecondChime = 62.0f / 60.0f;
constexpr float kClaimAfterChimes = 0.75f;
constexpr float kTicksAt = 2.45f;
constexpr int kTicks = 8;
constexpr float kTickStep = 1.0f / 30.0f;

const engine::Vec2 kLandingPoint(360.0f, 50.0f);
constexpr float kJumpHeight = 250.0f;
constexpr float kLandedScale = 0.5f;
constexpr float kLandingParticleScale = 0.5f;
constexpr float kFlightBase = 0.7f;
constexpr float kFlightStep = 0.15f;
constexpr int kLastSlot = LayerBuildReward::kRewardCount - 1;

// A landed reward flares at the bottom of the map; the last one of area 0 brings up the map of
// area 1. The reward nodes belong to the map and land after the popup has gone.
void landReward(SceneHome* home, int slot, int area)
{
    if (engine::Node* flare = addParticleEffect(home, "option/pla_tag_fair.plist", kLandingPoint,
                                                engine::Vec2(0.5f, 0.5f), kLandingParticleScale)) {
        flare->setLocalZOrder(1);
    }
    // The slot number decides, not the landing order, so the new map is brought up once per claim.
    // Flight times vary, and an earlier slot may still be in the air at that moment.
    if (slot != kLastSlot || area != 0) {
        return;
    }
    showNewHomeScene();
}

engine::Node* rewardNode(int slot)
{
    // Asked for once for the popup's holder and again for the flight, since a node can have only
    // one parent.
    return ItemInventory::itemRewardNode(LayerBuildReward::rewardItems[static_cast<std::size_t>(slot)],
                                         LayerBuildReward::rewardCounts[static_cast<std::size_t>(slot)], 0, true);
}

} // namespace

const std::array<GameItem, LayerBuildReward::kRewardCount> LayerBuildReward::rewardItems{
    kItemCoins,          kItemLevelBooster,    kItemExtraMoves,      kItemBlueBall,
    kItemBoardBoosters,  kItemLightningTimed,  kItemExtraShotsTimed, kItemGlowwormsTimed};
const std::array<int, LayerBuildReward::kRewardCount> LayerBuildReward::rewardCounts{5000, 1, 1, 1, 1, 30, 30, 30};

void LayerBuildReward::grantAreaReward()
{
    // Items and counts are parallel arrays; slot 0, for instance, adds 5000 of kItemCoins.
    for (int slot = 0; slot < kRewardCount; ++slot) {
        ItemInventory::addItem(rewardItems[static_cast<std::size_t>(slot)], rewardCounts[static_cast<std::size_t>(slot)]);
    }
}

engine::Node* LayerBuildReward::rewardHolder(int slot) const
{
    // Null stands for a slot out of range as well as for a holder the layout lacks; flyReward
    // skips both.
    return slot >= 0 && slot < kRewardCount ? _rewardHolders[static_cast<std::size_t>(slot)] : nullptr;
}

bool LayerBuildReward::init()
{
    if (!initBuildPopup(kLayoutEntry, kOpenTo)) {
        return false;
    }

    _claimButton = bindButton(layoutNode(), kClaimEntry, kClaimTag);
    // Disabled until the chime sequence below enables it, so a reward cannot be claimed during the
    // opening.
    if (_claimButton != nullptr) {
        _claimButton->setEnabled(false);
    }
    playSound("tf_cla_functionality");

    engine::ui::Widget* claim = _claimButton;
    // A helper node carries the sequence, so RemoveSelf takes away the helper and not the popup.
    // Being the popup's child, it also stops with the popup, and the captured button is not used
    // after that.
    auto* chimes = engine::Node::create();
    addChild(chimes);
    chimes->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFirstChime), engine::CallFunc::create([] { playSound("tf_hon_ring"); }),
        engine::DelayTime::create(kSecondChime), engine::CallFunc::create([] { playSound("tf_hon_digest"); }),
        engine::DelayTime::create(kClaimAfterChimes), engine::CallFunc::create([claim] {
            if (claim != nullptr) {
                claim->setEnabled(true);
            }
        }),
        engine::RemoveSelf::create(), nullptr));

    auto* ticks = engine::Node::create();
    addChild(ticks);
    std::vector<engine::FiniteTimeAction*> tickSteps{engine::DelayTime::create(kTicksAt)};
    // The delay goes between ticks only: eight ticks have seven gaps, so they run from 2.45 s to
    // about 2.68 s.
    for (int tick = 0; tick < kTicks; ++tick) {
        if (tick > 0) {
            tickSteps.push_back(engine::DelayTime::create(kTickStep));
        }
        tickSteps.push_back(engine::CallFunc::create([] { playSound("tf_mod_gatekeeper"); }));
    }
    tickSteps.push_back(engine::RemoveSelf::create());
    ticks->runAction(engine::Sequence::create(tickSteps));

    engine::Node* panel = childByEntry(layoutNode(), kPanelEntry);
    for (int slot = 0; slot < kRewardCount; ++slot) {
        // The holders are named by a common stem followed by the slot number, starting at 0.
        engine::Node* holder = panel != nullptr ? panel->getChildByName(stringTableEntry(kHolderEntry) + std::to_string(slot))
                                                : nullptr;
        // Stored even when null, so that rewardHolder can report the gap later.
        _rewardHolders[static_cast<std::size_t>(slot)] = holder;
        if (engine::Node* reward = rewardNode(slot); reward != nullptr && holder != nullptr) {
            reward->setScale(kRewardScale);
            holder->addChild(reward);
        }
    }
    setLabelTextById(childByEntry<engine::ui::Text*>(panel, kMessageEntry), kMessageTextId);
    return true;
}

void LayerBuildReward::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The isClosing test keeps a second tap from launching all the rewards again while the popup
    // closes.
    if (!buttonTouchReleased(sender, type) || static_cast<engine::Node*>(sender)->getTag() != kClaimTag || isClosing()) {
        return;
    }
    // The flights start before the close, because flyReward reads each start position from a
    // holder that is still in place.
    for (int slot = 0; slot < kRewardCount; ++slot) {
        flyReward(slot);
    }
    close([] {
        if (SceneHome::instance != nullptr) {
            SceneHome::instance->BestsellerNormalUI();
        }
    }, kCloseFrom, kCloseTo);
}

void LayerBuildReward::flyReward(int slot)
{
    engine::Node* holder = rewardHolder(slot);
    SceneHome* home = SceneHome::instance;
    if (holder == nullptr) {
        return;
    }
    // Hides the popup's own picture, since the node added to the home scene takes its place on
    // screen.
    holder->setVisible(false);
    engine::Node* reward = rewardNode(slot);
    if (home == nullptr || reward == nullptr) {
        return;
    }
    reward->setScale(kRewardScale);
    // The world position is used directly as a position in home, which matches as long as the home
    // scene sits unscaled at the origin.
    reward->setPosition(holder->convertToWorldSpace(holder->getAnchorPointInPoints()));
    home->addChild(reward);
    // One of four durations: 0.7, 0.85, 1.0 or 1.15 s, so that the rewards do not land in step.
    const float flight = kFlightBase + kFlightStep * static_cast<float>(std::rand() % 4);
    // A negative completedArea means none was given, and the current area is used. The value is
    // fixed now because the popup is gone by the time the reward lands.
    const int area = completedArea >= 0 ? completedArea : LayerHomeBuild::currentArea();
    // Slot 0 waits 90 frames (1.5 s) and each later slot 3 frames more, so slot 7 leaves at 1.85
    // s. The jump and the shrinking share one duration and end together. The callbacks capture
    // home but not the popup: the reward is home's child, so its actions do not outlast that
    // scene.
    reward->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(90 + 3 * slot) / 60.0f),
        engine::Spawn::create(engine::JumpTo::create(flight, kLandingPoint, kJumpHeight, 1),
                              engine::ScaleTo::create(flight, kLandedScale), nullptr),
        engine::CallFunc::create([] { playSound("tf_mor_blue"); }),
        engine::CallFunc::create([home, slot, area] { landReward(home, slot, area); }), engine::RemoveSelf::create(),
        nullptr));
}
