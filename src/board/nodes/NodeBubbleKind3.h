#pragma once

#include "board/nodes/NodeBubble.h"

// A special ball (kind 3) that stands on the field; it reacts when a neighbour bursts.
class NodeBubbleKind3 : public NodeBubble {
public:
    static NodeBubbleKind3* create();

    bool init() override;

protected:
    NodeBubbleKind3() = default;
};
