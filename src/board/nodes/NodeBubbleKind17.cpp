/*
 * Loads a timeline look and loops it over frames 0 to 200; the layout must be set before
 * mainTimeline is used.
 */
#include "board/nodes/NodeBubbleKind17.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2902;
constexpr int kLoopFrom = 0;
constexpr int kLoopTo = 200;

} // namespace

bool NodeBubbleKind17::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind17;
    setContentLayout(CellStrings::entry(kLook), true, kLoopFrom);
    mainTimeline->gotoFrameAndPlay(kLoopFrom, kLoopTo, true);
    return true;
}
