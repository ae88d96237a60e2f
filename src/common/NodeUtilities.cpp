#include "common/NodeUtilities.h"

#include "engine/Node.h"

engine::Node* reparentNode(engine::Node* node, engine::Node* newParent)
{
    if (!node || !newParent) {
        return node;
    }
    for (const engine::Node* above = newParent; above; above = above->getParent()) {
        if (above == node) {
            return node;
        }
    }
    // The old parent's reference goes with the removal: hold one of our own until the new parent
    // has taken its own, or the node would be freed in between.
    node->retain();
    node->removeFromParentAndCleanup(false);
    newParent->addChild(node);
    node->release();
    return node;
}
