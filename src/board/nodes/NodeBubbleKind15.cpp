/*
 * Only picks the type and the still layout; everything else comes from the base class.
 */
#include "board/nodes/NodeBubbleKind15.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2901;

} // namespace

bool NodeBubbleKind15::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind15;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
