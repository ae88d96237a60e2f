#pragma once

#include "board/nodes/NodeBubble.h"

// A cell with a looping look (kind 50).
class NodeBubbleKind50 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind50)

    bool init() override;

protected:
    NodeBubbleKind50() = default;
};
