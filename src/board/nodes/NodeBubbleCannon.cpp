/*
 * Counts turns up to turnsPerShot and, on the last one, turns the skeleton toward the target and
 * plays the shot. fire() drives this: it moves turnCount, and showReadiness() reads the same
 * counter to pick the animation for the coming turn. create() sets turnsPerShot after init(), so
 * init() must not rely on it.
 */
#include "board/nodes/NodeBubbleCannon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/SkeletonAnimation.h"

namespace {

constexpr int kLook = 2916;
constexpr float kAimSeconds = 0.3f;
constexpr float kAfterFireDelay = 0.8f;
constexpr float kTwoPi = 6.283185f;

} // namespace

NodeBubbleCannon* NodeBubbleCannon::create(int turnsPerShot)
{
    auto* cannon = new NodeBubbleCannon();
    if (CellLooks::finish(cannon, cannon->init()) == nullptr) {
        return nullptr;
    }
    // A cannon fires at most once a turn.
    cannon->turnsPerShot = std::max(turnsPerShot, 1);
    if (cannon->effectAnim) {
        cannon->effectAnim->setAnimation(0, "fire_off", false);
    }
    return cannon;
}

bool NodeBubbleCannon::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleCannon;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    effectAnim = makeSkeleton("les_checked/les_offer/cannon_effect.skel", "les_checked/les_offer/cannon_effect.atlas");
    content->addChild(effectAnim.get());
    effectAnim->setRotation(static_cast<float>((std::rand() % 4) * 90));
    shotColor = 0;
    turnCount = 0;
    return true;
}

// The minus sign flips atan2's counterclockwise angle: a target straight above gives pi/2 and so
// -90 degrees, one to the right gives 0.
float NodeBubbleCannon::aimRotation(const engine::Vec2& from, const engine::Vec2& target)
{
    const float radians = std::atan2(target.y - from.y, target.x - from.x);
    return radians * -360.0f / kTwoPi;
}

void NodeBubbleCannon::showReadiness(bool queued)
{
    if (!effectAnim) {
        return;
    }
    // With turnsPerShot 3, a turnCount of 2 means the next call fires, so the loop "fire_on"
    // starts.
    const bool nextFires = turnsPerShot == turnCount + 1;
    if (queued) {
        effectAnim->addAnimation(0, nextFires ? "fire_on" : "fire_off", nextFires, kAfterFireDelay);
    } else {
        effectAnim->setAnimation(0, nextFires ? "fire_on" : "fire_off", nextFires);
    }
}

bool NodeBubbleCannon::fire(const engine::Vec2& target)
{
    ++turnCount;
    if (turnCount != turnsPerShot) {
        showReadiness(false);
        return false;
    }
    // Reset before the callback below runs, so its showReadiness(true) looks at the new cycle and
    // not at the finished one.
    turnCount = 0;
    if (effectAnim) {
        engine::SkeletonAnimation* anim = effectAnim.get();
        anim->runAction(engine::Sequence::create(
            engine::RotateTo::create(kAimSeconds, aimRotation(getPosition(), target)),
            engine::CallFunc::create([this, anim] {
                anim->setAnimation(0, "fire", false);
                showReadiness(true);
            }),
            nullptr));
    }
    return true;
}
