/*
 * Plays a reward popup's show as a delayed chain of actions, with the display and claim steps
 * supplied by the caller. run starts the chest at once, schedules the rest and returns before
 * either callback is called. The order matters: rewards are displayed, then claimed, and only then
 * does the popup close. defaultTarget stands apart from the chain and works out a world point for
 * the flights.
 */
#include "level_flow/RewardShow.h"

#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Node.h"
#include "hub/SceneHome.h"
#include "level_flow/RewardSlots.h"
#include "stores/LayoutLookup.h"
#include "stores/PopupLayer.h"

namespace {

constexpr float kFeatureSoundTimes[] = {0.5f, 0.96667f, 1.58333f};
const engine::Vec2 kCounterOffset(-84.0f, 0.0f);
constexpr float kTallLift = 160.0f;
constexpr float kFallbackY = 1230.0f;

// The chest comes up over frames 0..105 and opens over 200..255.
constexpr int kChestUpTo = 105;
constexpr int kChestOpenFrom = 200;
constexpr int kChestOpenTo = 255;
// About 0.26667 s, because the chain's delays count from the chest's opening and not from the
// start of the show.
constexpr float kDisplayAfterOpening = RewardShow::kDisplayAt - RewardShow::kChestOpensAt;
// The sparkle over the rewards as they show, and the layout's frames meanwhile.
constexpr int kSparkleEntry = 104;
constexpr int kSparkleHolderEntry = 13;
constexpr float kSparkleSeconds = 2.0f;
constexpr int kDisplayFrom = 30;
constexpr int kDisplayTo = 65;

} // namespace

void RewardShow::run(PopupLayer* popup, engine::ActionTimeline* layoutTimeline, const Look& look,
                     const std::function<void()>& display, const std::function<void()>& claim)
{
    if (popup == nullptr) {
        return;
    }
    engine::Node* rewards = rewardsNode(popup->layoutNode());
    engine::RefPtr<engine::ActionTimeline> chest(
        playLayoutTimeline(childByEntry(rewards, look.chestEntry), look.chestTimelineEntry, 0, kChestUpTo, false));
    // The callbacks hold both timelines by counted reference, since they play frames after run has
    // returned.
    engine::RefPtr<engine::ActionTimeline> frames(layoutTimeline);
    engine::Node* sparkleHolder = childByEntry(rewards, kSparkleHolderEntry);
    // The bound of 3 matches the table of times, so a larger featureSounds cannot read past its
    // end.
    for (int i = 0; i < look.featureSounds && i < 3; ++i) {
        callLater(popup, engine::CallFunc::create([] { playSound("tf_all_feature"); }), kFeatureSoundTimes[i]);
    }
    // display is captured by copy, as the caller's function object may be gone when this runs.
    auto showRewards = [display, frames, sparkleHolder] {
        display();
        playSound("tf_ice_understand");
        if (sparkleHolder != nullptr) {
            engine::Node* sparkle = engine::CSLoader::createNode(stringTableEntry(kSparkleEntry));
            sparkleHolder->addChild(sparkle);
            sparkle->runAction(engine::Sequence::create(engine::DelayTime::create(kSparkleSeconds),
                                                        engine::RemoveSelf::create(), nullptr));
        }
        playRange(frames.get(), kDisplayFrom, kDisplayTo, false);
    };
    // claim goes before close because flights started by flyRewardFromSlot need the popup's parent
    // and its slots.
    auto claimRewards = [popup, claim] {
        claim();
        playSound("tf_sel_room");
        popup->close(nullptr, kPopupCloseStartFrame, kPopupCloseEndFrame, nullptr);
    };
    // Counted from the call to run, the chest opens at 2.08333 s, the rewards show at 2.35 s, and
    // the claim and close come at 4.35 s.
    callLater(popup,
              engine::Sequence::create(engine::CallFunc::create([chest] { playRange(chest.get(), kChestOpenFrom, kChestOpenTo, false); }),
                                       engine::DelayTime::create(kDisplayAfterOpening), engine::CallFunc::create(showRewards),
                                       engine::DelayTime::create(kClaimAfterDisplay),
                                       engine::CallFunc::create(claimRewards), nullptr),
              kChestOpensAt);
}

engine::Vec2 RewardShow::defaultTarget(const engine::Node* popup)
{
    // The counter is found only when the popup is a direct child of SceneHome; a null popup or
    // another parent leaves the fallback point.
    const auto* home = popup != nullptr ? dynamic_cast<const SceneHome*>(popup->getParent()) : nullptr;
    engine::Node* holder = home != nullptr ? home->coinHolder() : nullptr;
    engine::Vec2 target(50.0f, kFallbackY);
    if (holder != nullptr && holder->getParent() != nullptr) {
        target = holder->getParent()->convertToWorldSpace(holder->getPosition());
    }
    // The offset and the lift apply to the fallback as well: (50, 1230) becomes (-34, 1230), or
    // (-34, 1390) on a tall screen.
    target += kCounterOffset;
    if (isTallScreen()) {
        target.y += kTallLift;
    }
    return target;
}
