#include "board/nodes/NodeBubbleKind2.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2861;

} // namespace

NodeBubbleKind2* NodeBubbleKind2::create()
{
    auto* cell = new NodeBubbleKind2();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleKind2::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind2;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
