#pragma once

#include "board/nodes/NodeBubble.h"

// A cell of the config levels with an empty look (kind 53); the board gives it its meaning.
class NodeBubbleKind53 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind53)

    bool init() override;

protected:
    NodeBubbleKind53() = default;
};
