#pragma once

#include "board/nodes/NodeBubble.h"

// The cauldron (kind 61): throws a token down the field as far as the board says.
class NodeBubbleCauldron : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleCauldron)

    bool init() override;
    // Pours: a token falls `dropRows` rows and goes.
    void drop();

    // Set by the board before each drop.
    int dropRows = 0;
    engine::SkeletonAnimation* skeleton = nullptr; // a child of the look: owned by it

protected:
    NodeBubbleCauldron() = default;
};
