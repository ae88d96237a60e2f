#pragma once

#include "board/nodes/NodeBubble.h"

// The bird ball (kind 9): shot from booster slot 3.
class NodeBubbleKind9 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind9)

    bool init() override;

protected:
    NodeBubbleKind9() = default;
};
