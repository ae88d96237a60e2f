/*
 * Gives the cell a bare node as its content, with no layout or timeline.
 */
#include "board/nodes/NodeBubbleKind53.h"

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
