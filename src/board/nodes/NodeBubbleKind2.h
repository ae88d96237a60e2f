#pragma once

#include "board/nodes/NodeBubble.h"

// A plain obstacle (kind 2): only its look; the board gives it its meaning.
class NodeBubbleKind2 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind2)

    bool init() override;

protected:
    NodeBubbleKind2() = default;
};
