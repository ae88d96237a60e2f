/*
 * Gives the cell an empty node as its content, so it has a place in the tree and a colour but
 * draws no picture.
 */
#include "board/nodes/NodeBubbleCoreSurround.h"

#include "board/nodes/CellLooks.h"

NodeBubbleCoreSurround* NodeBubbleCoreSurround::create(int color)
{
    auto* cell = new NodeBubbleCoreSurround();
    return CellLooks::finishWithColor(cell, cell->init(), color);
}

bool NodeBubbleCoreSurround::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleCoreSurround;
    content = engine::Node::create();
    addChild(content);
    return true;
}
