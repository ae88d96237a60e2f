#include "board/nodes/NodeBubbleBee.h"

#include "board/nodes/CellLooks.h"

NodeBubbleBee* NodeBubbleBee::create()
{
    auto* cell = new NodeBubbleBee();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleBee::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleBee;
    content = engine::Node::create();
    addChild(content);
    skeleton = CellLooks::addSkeleton(content, "les_checked/les_begin/bee", "idle", drawPaceScale());
    return true;
}
