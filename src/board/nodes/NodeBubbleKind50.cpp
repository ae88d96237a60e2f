/*
 * Starts a loop over frames 0 to 850 as soon as the look is loaded; if the base init fails,
 * nothing is loaded and init returns false.
 */
#include "board/nodes/NodeBubbleKind50.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2999;
constexpr int kLoopFrom = 0;
constexpr int kLoopTo = 850;

} // namespace

bool NodeBubbleKind50::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind50;
    setContentLayout(CellStrings::entry(kLook), true, kLoopFrom);
    mainTimeline->gotoFrameAndPlay(kLoopFrom, kLoopTo, true);
    return true;
}
