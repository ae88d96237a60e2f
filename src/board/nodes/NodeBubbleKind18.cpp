/*
 * Gives the obstacle its type and still layout after the base init has succeeded.
 */
#include "board/nodes/NodeBubbleKind18.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2921;

} // namespace

bool NodeBubbleKind18::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind18;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
