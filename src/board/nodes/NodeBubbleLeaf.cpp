/*
 * Builds the content from an empty node with a leaf skeleton in it, idling at a pace drawn per
 * cell.
 */
#include "board/nodes/NodeBubbleLeaf.h"

#include "board/nodes/CellLooks.h"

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
