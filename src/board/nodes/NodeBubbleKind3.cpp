/*
 * Loads a timeline look and keeps it looping over frames 0 to 25, started right after the layout
 * provides mainTimeline.
 */
#include "board/nodes/NodeBubbleKind3.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2891;
constexpr int kLoopFrom = 0;
constexpr int kLoopTo = 25;

} // namespace

bool NodeBubbleKind3::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind3;
    setContentLayout(CellStrings::entry(kLook), true, kLoopFrom);
    mainTimeline->gotoFrameAndPlay(kLoopFrom, kLoopTo, true);
    return true;
}
