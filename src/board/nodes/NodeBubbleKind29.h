#pragma once

#include "board/nodes/NodeBubble.h"

// A cell whose look stands on its first frame (kind 29).
class NodeBubbleKind29 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind29)

    bool init() override;

protected:
    NodeBubbleKind29() = default;
};
