#pragma once

#include "board/nodes/NodeBubble.h"

// The leaf cell (kind 16): a leaf skeleton swaying at one of three paces.
class NodeBubbleLeaf : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleLeaf)

    bool init() override;

    engine::RefPtr<engine::SkeletonAnimation> leafAnim;

protected:
    NodeBubbleLeaf() = default;
};
