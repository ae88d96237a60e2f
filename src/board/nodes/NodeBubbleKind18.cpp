#include "board/nodes/NodeBubbleKind18.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2921;

} // namespace

NodeBubbleKind18* NodeBubbleKind18::create()
{
    auto* cell = new NodeBubbleKind18();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleKind18::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind18;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
