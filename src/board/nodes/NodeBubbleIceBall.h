#pragma once

#include "board/nodes/NodeBubble.h"

// The ice ball (kind 64): a skeleton look at one of three paces.
class NodeBubbleIceBall : public NodeBubble {
public:
    static NodeBubbleIceBall* create();

    bool init() override;

protected:
    NodeBubbleIceBall() = default;
};
