#pragma once

#include "board/nodes/NodeBubble.h"
#include "engine/base/Geometry.h"

// The skull at the head of a boss route (kind 54): it opens toward the boss when a ball enters
// its route and closes again on a turn without one.
class NodeBubbleSkull : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleSkull)

    bool init() override;
    // Opens (with sparks flying in from `from`, a point in the skull's own space); an open skull
    // only plays its "go".
    void openToward(const engine::Vec2& from);
    // Closes an open skull; a closed one stays as it is.
    void tryOpen();

    engine::SkeletonAnimation* skull = nullptr; // a child of the look: owned by it
    // 1 while open, 0 closed.
    int isOpen = 0;

protected:
    NodeBubbleSkull() = default;
};
