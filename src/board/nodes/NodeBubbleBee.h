#pragma once

#include "board/nodes/NodeBubble.h"

// The bee (kind 66): flies to a cell that the board picks and marks. The bee does not own its
// target.
class NodeBubbleBee : public NodeBubble {
public:
    static NodeBubbleBee* create();

    bool init() override;

    NodeBubble* target = nullptr;
    engine::RefPtr<engine::SkeletonAnimation> skeleton;

protected:
    NodeBubbleBee() = default;
};
