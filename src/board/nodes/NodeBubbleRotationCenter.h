#pragma once

#include "board/nodes/NodeBubble.h"

// The centre of the rotating field (kind 57): the board keeps it in the middle and never turns it.
class NodeBubbleRotationCenter : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleRotationCenter)

    bool init() override;

    engine::RefPtr<engine::SkeletonAnimation> skeleton;

protected:
    NodeBubbleRotationCenter() = default;
};
