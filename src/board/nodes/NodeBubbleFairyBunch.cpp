#include "board/nodes/NodeBubbleFairyBunch.h"

#include "board/nodes/CellLooks.h"

namespace {

const char* const kSkeleton = "les_checked/les_import/fairy_bunch";

} // namespace

NodeBubbleFairyBunch* NodeBubbleFairyBunch::create()
{
    auto* cell = new NodeBubbleFairyBunch();
    return CellLooks::finish(cell, cell->init());
}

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
