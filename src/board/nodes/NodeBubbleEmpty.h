#pragma once

#include "board/nodes/NodeBubble.h"

// The empty cell (kind 0) that stands in every grid position without a bubble. It never builds
// layer looks, a drawing order or the removal marker, whatever its fields say.
class NodeBubbleEmpty : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleEmpty)

    bool init() override;
    void refresh() override {}
    void rebuildLook() override {}

protected:
    NodeBubbleEmpty() = default;
};
