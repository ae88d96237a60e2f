/*
 * Tags the cell with its kind and loads its look at frame 0, once the base init succeeds.
 */
#include "board/nodes/NodeBubbleKind40.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2968;

} // namespace

bool NodeBubbleKind40::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind40;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    return true;
}
