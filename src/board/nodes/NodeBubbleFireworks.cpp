/*
 * Loads the fireworks look with its timeline at frame 0; targets starts empty and is filled from
 * outside.
 */
#include "board/nodes/NodeBubbleFireworks.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 3010;

} // namespace

bool NodeBubbleFireworks::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleFireworks;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    return true;
}
