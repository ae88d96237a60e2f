#pragma once

#include "board/nodes/NodeBubble.h"

// A cell whose look stands on its first frame (kind 28).
class NodeBubbleKind28 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind28)

    bool init() override;

protected:
    NodeBubbleKind28() = default;
};
