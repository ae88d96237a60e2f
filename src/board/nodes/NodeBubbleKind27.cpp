/*
 * Loads a timeline look and loops it over frames 0 to 60; mainTimeline is available only after the
 * layout is set.
 */
#include "board/nodes/NodeBubbleKind27.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2866;
constexpr int kLoopFrom = 0;
constexpr int kLoopTo = 60;

} // namespace

bool NodeBubbleKind27::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind27;
    setContentLayout(CellStrings::entry(kLook), true, kLoopFrom);
    mainTimeline->gotoFrameAndPlay(kLoopFrom, kLoopTo, true);
    return true;
}
