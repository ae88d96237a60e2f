#pragma once

#include "board/nodes/NodeBubble.h"

// The bee (kind 66): flies to a cell that the board picks and marks. The bee does not own its
// target.
class NodeBubbleBee : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleBee)

    bool init() override;

    NodeBubble* target = nullptr;
    // The name the board's rules know the target by.
    NodeBubble*& beeTarget = target;
    engine::RefPtr<engine::SkeletonAnimation> skeleton;

protected:
    NodeBubbleBee() = default;
};
