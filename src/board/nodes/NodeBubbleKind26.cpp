/*
 * Sets the type and still layout, and leaves all other behaviour to the base class.
 */
#include "board/nodes/NodeBubbleKind26.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2865;

} // namespace

bool NodeBubbleKind26::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind26;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
