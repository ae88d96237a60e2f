/*
 * Sets the type and loads a timeline look at frame 0, without starting any playback of its own.
 */
#include "board/nodes/NodeBubbleKind28.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2906;

} // namespace

bool NodeBubbleKind28::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind28;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    return true;
}
