#pragma once

#include "board/nodes/NodeBubble.h"

// The magic ball (kind 5): shot from booster slot 5; it stands for the colour the board gives it
// from the cell it recorded for the shot.
class NodeBubbleKind5 : public NodeBubble {
public:
    static NodeBubbleKind5* create();

    bool init() override;

    // 0 until the board sets it.
    int color = 0;

protected:
    NodeBubbleKind5() = default;
    int ownColor() const override { return color; }
};
