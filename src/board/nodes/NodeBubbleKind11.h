#pragma once

#include "board/nodes/NodeBubbleColored.h"

// The sprouting cell (kind 11): colourless until a neighbouring bubble bursts; then the board
// gives it that bubble's colour and kind 1, and grow shows it.
class NodeBubbleKind11 : public NodeBubbleColored {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind11)

    bool init() override;
    void refresh() override;
    // Shows the colour the board gave it, with a burst tinted in that colour.
    void grow();

    // The tint of the grow burst for colours 1..8 (white for any other).
    static engine::Color3B growTint(int color);

protected:
    NodeBubbleKind11() = default;
};
