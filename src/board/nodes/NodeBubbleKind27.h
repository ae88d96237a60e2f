#pragma once

#include "board/nodes/NodeBubble.h"

// A cell with a looping look (kind 27).
class NodeBubbleKind27 : public NodeBubble {
public:
    static NodeBubbleKind27* create();

    bool init() override;

protected:
    NodeBubbleKind27() = default;
};
