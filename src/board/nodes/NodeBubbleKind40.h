#pragma once

#include "board/nodes/NodeBubble.h"

// The glass cell (kind 40): a look standing on its first frame.
class NodeBubbleKind40 : public NodeBubble {
public:
    static NodeBubbleKind40* create();

    bool init() override;

protected:
    NodeBubbleKind40() = default;
};
