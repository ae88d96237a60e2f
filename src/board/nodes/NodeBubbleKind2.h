#pragma once

#include "board/nodes/NodeBubble.h"

// A plain obstacle (kind 2): only its look; the board gives it its meaning.
class NodeBubbleKind2 : public NodeBubble {
public:
    static NodeBubbleKind2* create();

    bool init() override;

protected:
    NodeBubbleKind2() = default;
};
