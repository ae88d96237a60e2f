#include "board/nodes/NodeBubbleKind23.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2862;

} // namespace

NodeBubbleKind23* NodeBubbleKind23::create()
{
    auto* cell = new NodeBubbleKind23();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleKind23::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind23;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
