/*
 * Builds the fairy bunch on a bare content node that carries one skeleton; no layout is loaded
 * here, so init starts no timeline.
 */
#include "board/nodes/NodeBubbleFairyBunch.h"

#include "board/nodes/CellLooks.h"

namespace {

const char* const kSkeleton = "les_checked/les_import/fairy_bunch";

} // namespace

bool NodeBubbleFairyBunch::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleFairyBunch;
    content = engine::Node::create();
    addChild(content);
    CellLooks::addSkeleton(content, kSkeleton, "animation");
    return true;
}
