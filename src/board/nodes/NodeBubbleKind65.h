#pragma once

#include "board/nodes/NodeBubble.h"

// A cell with a fixed picture (kind 65): the picture itself is the look.
class NodeBubbleKind65 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind65)

    bool init() override;

protected:
    NodeBubbleKind65() = default;
};
