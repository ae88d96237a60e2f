#pragma once

#include "board/nodes/NodeBubble.h"

// The bottle of elves (kind 62): a skeleton look at one of three paces.
class NodeBubbleBottleElves : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleBottleElves)

    bool init() override;

protected:
    NodeBubbleBottleElves() = default;
};
