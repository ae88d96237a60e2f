#pragma once

#include "board/nodes/NodeBubble.h"

// A special ball (kind 3) that stands on the field; it reacts when a neighbour bursts.
class NodeBubbleKind3 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind3)

    bool init() override;

protected:
    NodeBubbleKind3() = default;
};
