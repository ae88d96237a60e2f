#pragma once

#include "board/nodes/NodeBubble.h"

// A cell with a still look (kind 26).
class NodeBubbleKind26 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind26)

    bool init() override;

protected:
    NodeBubbleKind26() = default;
};
