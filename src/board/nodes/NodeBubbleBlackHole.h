#pragma once

#include "board/nodes/NodeBubble.h"

// The black hole (kind 58): swallows the plain coloured bubbles that land against it, three in
// play; it fades as it fills, and the board removes it once its count reaches 0.
class NodeBubbleBlackHole : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleBlackHole)

    bool init() override;
    // Base refresh; the look follows the swallows left.
    void refresh() override;
    // Takes a plain coloured bubble (kind 1) into the hole, where it shrinks away; false, and
    // nothing changed, for any other cell, for null and once the count is below 0.
    bool swallow(NodeBubble* bubble);

    // The hole's load, which the board's rules read as its colour value.
    int& swallowsLeft = colorValue;
    engine::SkeletonAnimation* skeleton = nullptr; // children of the look: owned by it
    engine::Node* holeNode = nullptr;

protected:
    NodeBubbleBlackHole() = default;
};
