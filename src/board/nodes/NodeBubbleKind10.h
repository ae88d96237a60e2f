#pragma once

#include "board/nodes/NodeBubble.h"

// A cell with a long looping look (kind 10), also the placeholder of every level code without a
// class of its own. Its loop starts at a random phase so that neighbouring cells do not move in
// step.
class NodeBubbleKind10 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind10)

    bool init() override;
    // Base refresh; a look standing on frame 0 starts its loop at a random phase.
    void refresh() override;

protected:
    NodeBubbleKind10() = default;
};
