#include "board/nodes/NodeBubbleKind15.h"

#include "board/nodes/CellLooks.h"
#include "board/nodes/CellStrings.h"

namespace {

constexpr int kLook = 2901;

} // namespace

NodeBubbleKind15* NodeBubbleKind15::create()
{
    auto* cell = new NodeBubbleKind15();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleKind15::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind15;
    setContentLayout(CellStrings::entry(kLook), false);
    return true;
}
