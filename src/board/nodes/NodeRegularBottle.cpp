/*
 * Builds the bottle cell from its layout, loops its timeline over frames 0 to 850, and settles
 * what a coat hides after each base refresh.
 */
#include "board/nodes/NodeRegularBottle.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2899;
constexpr int kLoopTo = 850;

} // namespace

bool NodeRegularBottle::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleRegularBottle;
    color = 0;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    mainTimeline->gotoFrameAndPlay(0, kLoopTo, true);
    return true;
}

void NodeRegularBottle::refresh()
{
    NodeBubble::refresh();
    // Comes after the base refresh, so its choice of what is visible stands.
    CellLooks::showOnlyCoat(content, coatNode.get(), hasLayer(BubbleLayer::Coat));
}
