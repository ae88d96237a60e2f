#pragma once

#include "board/nodes/NodeBubble.h"

// A cell with a looping look (kind 17).
class NodeBubbleKind17 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind17)

    bool init() override;

protected:
    NodeBubbleKind17() = default;
};
