#include "board/nodes/NodeBubbleKind17.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2902;
constexpr int kLoopFrom = 0;
constexpr int kLoopTo = 200;

} // namespace

NodeBubbleKind17* NodeBubbleKind17::create()
{
    auto* cell = new NodeBubbleKind17();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleKind17::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind17;
    setContentLayout(CellStrings::entry(kLook), true, kLoopFrom);
    mainTimeline->gotoFrameAndPlay(kLoopFrom, kLoopTo, true);
    return true;
}
