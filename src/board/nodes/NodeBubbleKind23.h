#pragma once

#include "board/nodes/NodeBubble.h"

// A plain obstacle (kind 23) of the line levels: only its look.
class NodeBubbleKind23 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind23)

    bool init() override;

protected:
    NodeBubbleKind23() = default;
};
