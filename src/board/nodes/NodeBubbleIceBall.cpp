/*
 * Hangs an idling skeleton on a bare content node, at the pace drawPaceScale returns, instead of
 * loading a layout.
 */
#include "board/nodes/NodeBubbleIceBall.h"

#include "board/nodes/CellLooks.h"

namespace {

const char* const kSkeleton = "les_checked/les_afraid/ice_ball";

} // namespace

bool NodeBubbleIceBall::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleIceBall;
    content = engine::Node::create();
    addChild(content);
    CellLooks::addSkeleton(content, kSkeleton, "idle", drawPaceScale());
    return true;
}
