/*
 * Sets the kind and loads the layout after the base init; no animation is started here.
 */
#include "board/nodes/NodeBubbleKind9.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2898;

} // namespace

bool NodeBubbleKind9::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind9;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
