#pragma once

#include "board/nodes/NodeBubble.h"

// A cell with a still look (kind 15).
class NodeBubbleKind15 : public NodeBubble {
public:
    static NodeBubbleKind15* create();

    bool init() override;

protected:
    NodeBubbleKind15() = default;
};
