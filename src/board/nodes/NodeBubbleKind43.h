#pragma once

#include "board/nodes/NodeBubble.h"

// An oriented cell (kind 43) that keeps the direction its level code gives; it reacts when a
// neighbour bursts. Pointing down (120, 180 or 240 degrees) its look is flipped upright.
class NodeBubbleKind43 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind43)

    bool init() override;
    void refresh() override;

    int angle = 0;
    // The name the board's rules know the angle by.
    int& direction = angle;

protected:
    NodeBubbleKind43() = default;
};
