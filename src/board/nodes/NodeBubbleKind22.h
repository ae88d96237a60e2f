#pragma once

#include "board/nodes/NodeBubbleColored.h"

// The hatching cell (kind 22): a shell that wobbles now and then until a neighbouring bubble
// bursts; then the board gives it that bubble's colour and kind 1, and grow shows it.
class NodeBubbleKind22 : public NodeBubbleColored {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind22)

    bool init() override;
    void refresh() override;
    void grow();

    // The idle wait of a cell for a draw of the C generator.
    static float idleWaitFor(int draw);

    engine::RefPtr<engine::Node> shell;

protected:
    NodeBubbleKind22() = default;
};
