#pragma once

#include "board/nodes/NodeBubble.h"

// A cell that turns by 60 degrees after every shot (kind 38), the way its turn says; its angle
// stays in 0..359.
class NodeBubbleKind38 final : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind38)

    bool init() override;
    // One step against the turn, eased out.
    void rotate();
    // The orientation the factory gives: mirrored for turn +1, rotated to the angle.
    void applyOrientation();

    int angle = 0;
    // -1 or +1.
    int turn = -1;

protected:
    NodeBubbleKind38() = default;
};
