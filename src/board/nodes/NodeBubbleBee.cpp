/*
 * Builds the bee's cell: its kind and an idling skeleton under `content`, run at one of three
 * paces.
 */
#include "board/nodes/NodeBubbleBee.h"

#include "board/nodes/CellLooks.h"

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
