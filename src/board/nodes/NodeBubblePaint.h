#pragma once

#include "board/nodes/NodeBubble.h"

// The paint cell (kind 49): a still look with a waiting paint skeleton over it.
class NodeBubblePaint : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubblePaint)

    bool init() override;

protected:
    NodeBubblePaint() = default;
};
