#pragma once

#include "board/nodes/NodeBubble.h"

// The magic ball (kind 5): shot from booster slot 5; it stands for the colour the board gives it
// from the cell it recorded for the shot, in `color` (0 until then).
class NodeBubbleKind5 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind5)

    bool init() override;

protected:
    NodeBubbleKind5() = default;
};
