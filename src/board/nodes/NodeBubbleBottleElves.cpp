/*
 * Builds the bottle-of-elves cell around an empty `content` node, whose skeleton idles at a pace
 * drawn for each cell, so neighbours can move out of step.
 */
#include "board/nodes/NodeBubbleBottleElves.h"

#include "board/nodes/CellLooks.h"

namespace {

const char* const kSkeleton = "les_checked/les_piano/bottle_elves";

} // namespace

bool NodeBubbleBottleElves::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleBottleElves;
    content = engine::Node::create();
    addChild(content);
    CellLooks::addSkeleton(content, kSkeleton, "idle", drawPaceScale(), 0, "bottle_elves");
    return true;
}
