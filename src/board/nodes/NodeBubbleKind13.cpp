/*
 * Sets the type and a still layout; there is no behaviour here beyond the base class.
 */
#include "board/nodes/NodeBubbleKind13.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2890;

} // namespace

bool NodeBubbleKind13::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind13;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
