/*
 * Sets the cell up in init alone: the base first, then an empty content node with one idling
 * skeleton on it.
 */
#include "board/nodes/NodeBubbleRotationCenter.h"

#include "board/nodes/CellLooks.h"

namespace {

const char* const kSkeleton = "les_checked/les_litter/villain";
constexpr float kSkeletonScale = 1.5f;

} // namespace

bool NodeBubbleRotationCenter::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleRotationCenter;
    // The skeleton is added to content, so content has to exist first.
    content = engine::Node::create();
    addChild(content);
    skeleton = CellLooks::addSkeleton(content, kSkeleton, "idle");
    skeleton->setScale(kSkeletonScale);
    return true;
}
