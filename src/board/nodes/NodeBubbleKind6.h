#pragma once

#include "board/nodes/NodeBubble.h"

// The rainbow ball (kind 6): matches its own colour 11; shot from booster slot 1.
class NodeBubbleKind6 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind6)

    bool init() override;

protected:
    NodeBubbleKind6() = default;
};
