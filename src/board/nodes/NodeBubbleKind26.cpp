#include "board/nodes/NodeBubbleKind26.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2865;

} // namespace

NodeBubbleKind26* NodeBubbleKind26::create()
{
    auto* cell = new NodeBubbleKind26();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleKind26::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind26;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
