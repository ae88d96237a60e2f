#pragma once

#include "board/nodes/NodeBubble.h"

// A cell whose look stands on its first frame (kind 28).
class NodeBubbleKind28 : public NodeBubble {
public:
    static NodeBubbleKind28* create();

    bool init() override;

protected:
    NodeBubbleKind28() = default;
};
