#pragma once

#include "board/nodes/NodeBubble.h"

// A cell with a looping look (kind 51) that shows one of two pictures, drawn when it is made.
class NodeBubbleKind51 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind51)

    bool init() override;

    // 0 or 1: which picture the cell shows.
    int variant = 0;

protected:
    NodeBubbleKind51() = default;
};
