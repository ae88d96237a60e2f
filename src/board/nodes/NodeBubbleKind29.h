#pragma once

#include "board/nodes/NodeBubble.h"

// A cell whose look stands on its first frame (kind 29).
class NodeBubbleKind29 : public NodeBubble {
public:
    static NodeBubbleKind29* create();

    bool init() override;

protected:
    NodeBubbleKind29() = default;
};
