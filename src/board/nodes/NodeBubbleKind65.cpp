/*
 * Makes a single sprite the cell's content instead of loading a layout.
 */
#include "board/nodes/NodeBubbleKind65.h"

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
