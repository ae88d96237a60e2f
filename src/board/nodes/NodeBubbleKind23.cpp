/*
 * Sets up type and still layout only; a failed base init stops before either.
 */
#include "board/nodes/NodeBubbleKind23.h"

#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2862;

} // namespace

bool NodeBubbleKind23::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind23;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
