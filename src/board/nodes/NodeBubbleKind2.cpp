/*
 * Gives this obstacle its type and a layout that plays no timeline.
 */
#include "board/nodes/NodeBubbleKind2.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2861;

} // namespace

bool NodeBubbleKind2::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind2;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
