#pragma once

#include <vector>

#include "board/nodes/NodeBubble.h"

// The fireworks cell (kind 55): when the board marks it, it launches at three random cells that
// the board lists here. The list does not own those cells.
class NodeBubbleFireworks : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleFireworks)

    bool init() override;

    std::vector<NodeBubble*> targets;

protected:
    NodeBubbleFireworks() = default;
};
