/*
 * Loads its look with a timeline placed at frame 0; no loop is started here.
 */
#include "board/nodes/NodeBubbleKind29.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2914;

} // namespace

bool NodeBubbleKind29::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind29;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    return true;
}
