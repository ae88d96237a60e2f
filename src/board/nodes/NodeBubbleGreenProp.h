#pragma once

#include "board/nodes/NodeBubble.h"

// The green ball (kind 8): shot from booster slot 6, also placed by levels and drawn by the random
// booster pick. A skeleton plays over its looping look.
class NodeBubbleGreenProp : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleGreenProp)

    bool init() override;

protected:
    NodeBubbleGreenProp() = default;
};
