/*
 * Drives one timeline through four segments chosen by switchedOn: an idle for each state and a
 * transition each way. A repeating action on a helper child calls lambdaIdle, refresh holds the
 * standing frame of the state, and change plays the transition and flips the state.
 */
#include "board/nodes/NodeBubbleKind32.h"

#include <cstdlib>

#include "board/nodes/CellStrings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"

namespace {

constexpr int kLook = 2863;
// Timeline frames: the standing frames and the segments of the look.
constexpr int kOnFrame = 30;
constexpr int kOffFrame = 0;
// The segments lie in the order 0 to 30 switching on, 30 to 80 idling on, 80 to 110 switching off
// and 110 to 155 idling off.
constexpr int kOnIdleFrom = 30;
constexpr int kOnIdleTo = 80;
constexpr int kOffIdleFrom = 110;
constexpr int kOffIdleTo = 155;
constexpr int kSwitchOffFrom = 80;
constexpr int kSwitchOffTo = 110;
constexpr int kSwitchOnFrom = 0;
constexpr int kSwitchOnTo = 30;

} // namespace

bool NodeBubbleKind32::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind32;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    // Every cell idles at a pace of its own: 3, 4 or 5 seconds, drawn once.
    const float wait = static_cast<float>(std::rand() % 3 + 3);
    // The endless wait runs on a child of its own, apart from any actions run on the cell itself.
    engine::Node* idler = engine::Node::create();
    addChild(idler);
    idler->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(wait), engine::CallFunc::create([this] { lambdaIdle(); }), nullptr)));
    return true;
}

// Reads the state at each call, so the idle follows a switch made during the wait.
void NodeBubbleKind32::lambdaIdle()
{
    if (!mainTimeline) {
        return;
    }
    if (switchedOn) {
        mainTimeline->gotoFrameAndPlay(kOnIdleFrom, kOnIdleTo, false);
    } else {
        mainTimeline->gotoFrameAndPlay(kOffIdleFrom, kOffIdleTo, false);
    }
}

void NodeBubbleKind32::refresh()
{
    NodeBubble::refresh();
    if (mainTimeline) {
        const int frame = switchedOn ? kOnFrame : kOffFrame;
        // The same frame as start and end makes the look stand still: 30 when on, 0 when off.
        mainTimeline->gotoFrameAndPlay(frame, frame, false);
    }
}

void NodeBubbleKind32::change()
{
    if (mainTimeline) {
        // The transition is chosen by the state being left, so the flip must come last: an on cell
        // plays frames 80 to 110 and becomes off.
        if (switchedOn) {
            mainTimeline->gotoFrameAndPlay(kSwitchOffFrom, kSwitchOffTo, true);
        } else {
            mainTimeline->gotoFrameAndPlay(kSwitchOnFrom, kSwitchOnTo, true);
        }
    }
    // Flips even without a timeline, so the state does not depend on the look.
    switchedOn = !switchedOn;
}
