#include "board/nodes/NodeBubbleKind65.h"

#include "board/nodes/CellLooks.h"

NodeBubbleKind65* NodeBubbleKind65::create()
{
    auto* cell = new NodeBubbleKind65();
    return CellLooks::finish(cell, cell->init());
}

bool NodeBubbleKind65::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleKind65;
    content = engine::Sprite::createWithSpriteFrameName("nearly/active/evid_turn.png");
    addChild(content);
    return true;
}
