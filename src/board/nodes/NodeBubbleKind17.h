#pragma once

#include "board/nodes/NodeBubble.h"

// A cell with a looping look (kind 17).
class NodeBubbleKind17 : public NodeBubble {
public:
    static NodeBubbleKind17* create();

    bool init() override;

protected:
    NodeBubbleKind17() = default;
};
