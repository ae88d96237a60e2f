#include "board/nodes/NodeBubbleKind53.h"

#include "board/nodes/CellLooks.h"

NodeBubbleKind53* NodeBubbleKind53::create()
{
    auto* cell = new NodeBubbleKind53();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleKind53::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind53;
    content = engine::Node::create();
    addChild(content);
    return true;
}
