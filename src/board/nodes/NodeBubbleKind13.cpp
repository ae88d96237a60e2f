#include "board/nodes/NodeBubbleKind13.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2890;

} // namespace

NodeBubbleKind13* NodeBubbleKind13::create()
{
    auto* cell = new NodeBubbleKind13();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleKind13::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind13;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
