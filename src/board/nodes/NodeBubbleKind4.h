#pragma once

#include "board/nodes/NodeBubble.h"

// The fire ball (kind 4): matches its own colour 10; shot from booster slot 4, also placed by
// levels and drawn by the random booster pick. Under a coat only the coat shows.
class NodeBubbleKind4 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind4)

    bool init() override;
    void refresh() override;

protected:
    NodeBubbleKind4() = default;
};
