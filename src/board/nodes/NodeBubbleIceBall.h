#pragma once

#include "board/nodes/NodeBubble.h"

// The ice ball (kind 64): a skeleton look at one of three paces.
class NodeBubbleIceBall : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleIceBall)

    bool init() override;

protected:
    NodeBubbleIceBall() = default;
};
