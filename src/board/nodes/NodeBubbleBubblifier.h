#pragma once

#include "board/nodes/NodeBubble.h"

// The bubblifier (kind 56): a still look with its skeleton playing over it.
class NodeBubbleBubblifier : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleBubblifier)

    bool init() override;

protected:
    NodeBubbleBubblifier() = default;
};
