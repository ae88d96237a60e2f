#pragma once

#include "board/nodes/NodeBubble.h"

// The water ball (kind 7): shot from booster slot 2, also placed by levels.
class NodeBubbleKind7 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind7)

    bool init() override;

protected:
    NodeBubbleKind7() = default;
};
