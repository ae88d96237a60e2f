#include "board/nodes/NodeBubbleLeaf.h"

#include "board/nodes/CellLooks.h"

NodeBubbleLeaf* NodeBubbleLeaf::create()
{
    auto* cell = new NodeBubbleLeaf();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleLeaf::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleLeaf;
    content = engine::Node::create();
    addChild(content);
    leafAnim = CellLooks::addSkeleton(content, "les_checked/les_connection/leaf", "idle", drawPaceScale());
    return true;
}
