#pragma once

#include "board/nodes/NodeBubble.h"

// A cell with a looping look (kind 27).
class NodeBubbleKind27 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind27)

    bool init() override;

protected:
    NodeBubbleKind27() = default;
};
