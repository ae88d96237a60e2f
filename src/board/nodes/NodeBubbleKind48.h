#pragma once

#include "board/nodes/NodeBubble.h"

// A cell that turns by 60 degrees after every shot (kind 48), the way its turn says; its angle
// runs through -300..300 and a mirror child shows the turn.
class NodeBubbleKind48 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind48)

    bool init() override;
    // Base refresh; the mirror child is mirrored for turn -1.
    void refresh() override;
    // One step with the turn, at an even pace.
    void rotate();

    engine::Node* mirrorNode = nullptr; // children of the look: owned by it
    int angle = 0;
    engine::Node* turnNode = nullptr;
    // -1 or +1.
    int turn = 1;

protected:
    NodeBubbleKind48() = default;
};
