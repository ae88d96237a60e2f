/*
 * Loops frames 0 to 35 of the look from init on, and at each refresh asks again whether the cell
 * has a coat, after the base refresh has done its work.
 */
#include "board/nodes/NodeBubbleKind4.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2857;
constexpr int kLoopTo = 35;

} // namespace

bool NodeBubbleKind4::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind4;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    mainTimeline->gotoFrameAndPlay(0, kLoopTo, true);
    return true;
}

void NodeBubbleKind4::refresh()
{
    NodeBubble::refresh();
    CellLooks::showOnlyCoat(content, coatNode.get(), hasLayer(BubbleLayer::Coat));
}
