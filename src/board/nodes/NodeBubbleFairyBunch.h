#pragma once

#include "board/nodes/NodeBubble.h"

// The fairy bunch (kind 60): a skeleton look.
class NodeBubbleFairyBunch : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleFairyBunch)

    bool init() override;

protected:
    NodeBubbleFairyBunch() = default;
};
