#pragma once

#include <vector>

#include "board/nodes/NodeBubble.h"

// The colour bottle (kind 14): when it acts, the board fills it with the bubbles of one colour
// that it marks: its `color`, 0 until the board first uses the bottle. The target list does not
// own those bubbles.
class NodeRegularBottle : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeRegularBottle)

    bool init() override;
    // Base refresh; under a coat only the coat shows.
    void refresh() override;

    std::vector<NodeBubble*> targets;

protected:
    NodeRegularBottle() = default;
};
