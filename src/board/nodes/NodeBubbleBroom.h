#pragma once

#include "board/nodes/NodeBubble.h"

// The broom (kind 67): a skeleton look; it reacts when a neighbour bursts.
class NodeBubbleBroom : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleBroom)

    bool init() override;
    // An idle rhythm for the broom: waits 4 s, 4 s, then 1.866667 s, and again, counting each
    // wait. It plays nothing itself.
    void scheduleIdle();

    engine::RefPtr<engine::SkeletonAnimation> skeleton;
    int idleCount = 0;

protected:
    NodeBubbleBroom() = default;
};
