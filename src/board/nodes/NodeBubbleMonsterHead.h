#pragma once

#include "board/nodes/NodeBubble.h"

// The monster head (kind 59): the board asks it after every shot; every third time it opens its
// mouth and the board adds bubbles around it.
class NodeBubbleMonsterHead : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleMonsterHead)

    bool init() override;
    // Counts one turn; true on every third, when the mouth opens.
    bool beginAddBubbles();

    engine::SkeletonAnimation* skeleton = nullptr; // a child of the look: owned by it
    int turnCount = 0;

protected:
    NodeBubbleMonsterHead() = default;
};
