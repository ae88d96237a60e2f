#pragma once

#include "board/nodes/NodeBubble.h"

// A special ball (kind 13) that only the random booster pick makes.
class NodeBubbleKind13 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind13)

    bool init() override;

protected:
    NodeBubbleKind13() = default;
};
