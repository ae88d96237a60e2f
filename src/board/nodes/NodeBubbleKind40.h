#pragma once

#include "board/nodes/NodeBubble.h"

// The glass cell (kind 40): a look standing on its first frame.
class NodeBubbleKind40 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind40)

    bool init() override;

protected:
    NodeBubbleKind40() = default;
};
