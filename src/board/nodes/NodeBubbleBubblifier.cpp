/*
 * Loads a still layout as the look, then hangs a named skeleton on it; the layout goes first
 * because the skeleton is added to content.
 */
#include "board/nodes/NodeBubbleBubblifier.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2904;

} // namespace

bool NodeBubbleBubblifier::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleBubblifier;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    CellLooks::addSkeleton(content, "les_checked/les_theatre/bubblifier", "animation", drawPaceScale(), 0,
                           "bubblifier");
    return true;
}
