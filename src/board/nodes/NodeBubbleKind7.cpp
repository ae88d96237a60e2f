/*
 * Loads the look at the loop's first frame and repeats frames 0 to 35; a failed base init ends the
 * setup before that.
 */
#include "board/nodes/NodeBubbleKind7.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2895;
constexpr int kLoopFrom = 0;
constexpr int kLoopTo = 35;

} // namespace

bool NodeBubbleKind7::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind7;
    setContentLayout(CellStrings::entry(kLook), true, kLoopFrom);
    mainTimeline->gotoFrameAndPlay(kLoopFrom, kLoopTo, true);
    return true;
}
