#pragma once

#include "board/nodes/NodeBubble.h"

// A cell with a still look (kind 15).
class NodeBubbleKind15 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind15)

    bool init() override;

protected:
    NodeBubbleKind15() = default;
};
