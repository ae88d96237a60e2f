#pragma once

#include "board/nodes/NodeBubbleColored.h"

// The colour-swapping cell (kind 25): a coloured bubble that takes a new colour at every turn's
// end.
class NodeBubbleKind25 : public NodeBubbleColored {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind25)

    bool init() override;
    // Plays the swap, shows the new colour at once and again when the swap has played.
    using engine::Node::setColor;
    void setColor(int newColor);

    engine::RefPtr<engine::Node> changeChild;

protected:
    NodeBubbleKind25() = default;
};
