/*
 * Builds the green ball from two parts: a layout looping over frames 0 to 25 and a skeleton added
 * to that layout's node.
 */
#include "board/nodes/NodeBubbleGreenProp.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2893;
constexpr int kLoopTo = 25;
const char* const kSkeleton = "les_checked/les_bcl/prop_green";

} // namespace

bool NodeBubbleGreenProp::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleGreenProp;
    // Comes first because the next lines use the mainTimeline and content it sets up.
    setContentLayout(CellStrings::entry(kLook), true, 0);
    mainTimeline->gotoFrameAndPlay(0, kLoopTo, true);
    CellLooks::addSkeleton(content, kSkeleton, "animation", drawPaceScale(), 0, "SkeletonAnimation");
    return true;
}
