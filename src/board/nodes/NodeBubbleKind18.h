#pragma once

#include "board/nodes/NodeBubble.h"

// A plain obstacle (kind 18): only its look; the board gives it its meaning.
class NodeBubbleKind18 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind18)

    bool init() override;

protected:
    NodeBubbleKind18() = default;
};
