/*
 * Shows a skull that is either open or closed, with isOpen deciding what a call does. openToward
 * opens a closed skull or replays a short move on an open one, and tryOpen closes an open one and
 * lets it idle again.
 */
#include "board/nodes/NodeBubbleSkull.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr int kLook = 3008;
constexpr int kLookLoopTo = 36;
constexpr float kOpenPace = 3.0f;
constexpr float kAfterClose = 0.466667f;
constexpr float kSparkFlight = 0.3f;
constexpr float kSparkLinger = 0.2f;
constexpr const char* kSparks[] = {"nearly/terrorist/eart_meeting.plist", "nearly/terrorist/eart_beeper.plist"};

} // namespace

bool NodeBubbleSkull::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleSkull;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    mainTimeline->gotoFrameAndPlay(0, kLookLoopTo, true);
    skull = CellLooks::addSkeleton(content, "les_checked/les_song/skull", "skull_idle");
    isOpen = 0;
    return true;
}

void NodeBubbleSkull::openToward(const engine::Vec2& from)
{
    if (isOpen == 1) {
        // Opening left the skeleton at three times its pace, so the pace is put back before this
        // animation.
        skull->setTimeScale(1.0f);
        skull->setAnimation(0, "skull_go", false);
        return;
    }
    isOpen = 1;
    skull->setAnimation(0, "skull_open", false);
    skull->setTimeScale(kOpenPace);
    for (const char* file : kSparks) {
        engine::ParticleSystemQuad* sparks = engine::ParticleSystemQuad::create(file);
        sparks->setPosition(from);
        content->addChild(sparks);
        // Both sparks fly from `from` to the origin of content in 0.3 seconds, stay 0.2 more and
        // then remove themselves, so nobody has to keep track of them.
        sparks->runAction(engine::Sequence::create(engine::MoveTo::create(kSparkFlight, engine::Vec2(0.0f, 0.0f)),
                                                   engine::DelayTime::create(kSparkLinger),
                                                   engine::RemoveSelf::create(), nullptr));
    }
}

void NodeBubbleSkull::tryOpen()
{
    if (isOpen != 1) {
        return;
    }
    isOpen = 0;
    skull->setTimeScale(1.0f);
    skull->setAnimation(0, "skull_close", false);
    // Queued behind the closing animation, so the skull ends in its idle loop.
    skull->addAnimation(0, "skull_idle", true, kAfterClose);
}
