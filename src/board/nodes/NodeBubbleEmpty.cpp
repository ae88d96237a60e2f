#include "board/nodes/NodeBubbleEmpty.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2816;

} // namespace

NodeBubbleEmpty* NodeBubbleEmpty::create()
{
    auto* cell = new NodeBubbleEmpty();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleEmpty::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleEmpty;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
