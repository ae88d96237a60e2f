/*
 * Loads the look at frame 0 and then loops its frames 0 to 35, provided the base init succeeds.
 */
#include "board/nodes/NodeBubbleKind5.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2859;
constexpr int kLoopTo = 35;

} // namespace

bool NodeBubbleKind5::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind5;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    mainTimeline->gotoFrameAndPlay(0, kLoopTo, true);
    return true;
}
