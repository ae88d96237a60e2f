/*
 * Animates the boss and keeps the `state` that decides which calls take effect. An attack runs
 * from `showHint` to `stopIdle`, a throw from `generateBall` to `stopGenerating`; a throw starts
 * from idle only. `playHit` and `playLose` neither check nor change the state. The ground look
 * hangs on a board layer instead of under the boss, so `update` has to carry the boss's position
 * over to it.
 */
#include "board/nodes/NodeBubbleBoss.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/AudioEngine.h"

namespace {

constexpr int kLook = 3004;
constexpr int kGroundLook = 3006;
constexpr int kLookLoopTo = 250;
constexpr int kGroundLoopTo = 1450;
constexpr float kVillainScale = 1.8f;

constexpr float kAfterLaugh = 1.53333f;
constexpr float kAfterHitReaction = 2.1666f;
constexpr float kBackToIdle = 1.166666f;
constexpr float kAfterThrowStart = 0.8f;
constexpr float kAfterThrowEnd = 0.13333f;

} // namespace

bool NodeBubbleBoss::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleBoss;
    content = engine::Node::create();
    addChild(content);

    engine::SkeletonAnimation* element =
        CellLooks::addSkeleton(content, "les_checked/les_calendar/BossElementEffect", "Wait");
    element->setSkin("UnActive");

    villain = CellLooks::addSkeleton(content, "les_checked/les_song/villain", "idle");
    villain->setScale(kVillainScale);
    state = kIdle;

    const std::string& lookPath = CellStrings::entry(kLook);
    // `content` is a plain node that already holds two skeletons, so this layout is added beside
    // them and its timeline run by hand; `setContentLayout` would make the layout itself the
    // content.
    engine::Node* look = addLayout(content, lookPath, 0, "");
    look->setScale(kVillainScale);
    mainTimeline = runLayoutTimeline(look, lookPath);
    mainTimeline->gotoFrameAndPlay(0, kLookLoopTo, true);

    // Without a board there is no layer below the field: the boss then has no ground.
    if (nodeBottomRoot != nullptr) {
        const std::string& groundPath = CellStrings::entry(kGroundLook);
        groundNode = addLayout(nodeBottomRoot, groundPath, 0, "");
        runLayoutTimeline(groundNode.get(), groundPath)->gotoFrameAndPlay(0, kGroundLoopTo, true);
    }
    return true;
}

void NodeBubbleBoss::update(float /*dt*/)
{
    if (groundNode) {
        // The position is copied without conversion, so the two line up only while the bottom
        // layer and the boss's parent share one coordinate space.
        groundNode->setPosition(getPosition());
    }
}

void NodeBubbleBoss::playHit()
{
    villain->setAnimation(0, "lose1", false);
    villain->addAnimation(0, "idle", true, kAfterLaugh);
}

void NodeBubbleBoss::showHint()
{
    if (state == kHit) {
        return;
    }
    state = kHit;
    villain->setAnimation(0, "hit1", false);
}

void NodeBubbleBoss::stopIdle()
{
    villain->setAnimation(0, "hit2", false);
    // `state` returns to idle after 1.166666 s, but the queued idle animation has a delay of
    // 2.1666 s, so a `generateBall` in the second between them is accepted and cuts the reaction
    // short.
    villain->addAnimation(0, "idle", true, kAfterHitReaction);
    // A timer child: it goes with the boss, so a boss removed meanwhile is never touched.
    engine::Node* timer = engine::Node::create();
    addChild(timer);
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(kBackToIdle),
                                              engine::CallFunc::create([this] { state = kIdle; }),
                                              engine::RemoveSelf::create(), nullptr));
}

void NodeBubbleBoss::playLose()
{
    villain->setAnimation(0, "win1", false);
}

void NodeBubbleBoss::generateBall()
{
    if (state != kIdle) {
        return;
    }
    ballSoundId = playSound("tf_bad_postcard", true);
    state = kThrowing;
    villain->setAnimation(0, "faqiu1", false);
    villain->addAnimation(0, "faqiu2", true, kAfterThrowStart);
}

void NodeBubbleBoss::stopGenerating()
{
    if (state != kThrowing) {
        return;
    }
    state = kIdle;
    // With -1 no sound was started, so there is nothing to stop.
    if (ballSoundId != -1) {
        engine::AudioEngine::getInstance()->stop(ballSoundId);
    }
    villain->setAnimation(0, "faqiu3", false);
    villain->addAnimation(0, "idle", true, kAfterThrowEnd);
}
