/*
 * Loads a layout without naming a start frame, and starts no animation of its own.
 */
#include "board/nodes/NodeBubbleKind6.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2897;

} // namespace

bool NodeBubbleKind6::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind6;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
