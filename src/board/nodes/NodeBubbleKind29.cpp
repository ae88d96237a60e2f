#include "board/nodes/NodeBubbleKind29.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2914;

} // namespace

NodeBubbleKind29* NodeBubbleKind29::create()
{
    auto* cell = new NodeBubbleKind29();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleKind29::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind29;
    setContentLayout(CellStrings::entry(kLook), true, 0);
    return true;
}
