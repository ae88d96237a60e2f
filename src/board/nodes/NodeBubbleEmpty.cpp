/*
 * Sets the empty cell's type and a layout without timeline playback, once the base init has
 * succeeded.
 */
#include "board/nodes/NodeBubbleEmpty.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2816;

} // namespace

bool NodeBubbleEmpty::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleEmpty;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
