#pragma once

#include "board/nodes/NodeBubble.h"

// The hanging cell (kind 19): hangs one way (+1) or the other (-1) and switches at every turn's
// end.
class NodeBubbleKind19 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind19)

    bool init() override;
    void refresh() override;
    // Flips the hang state with its one-shot effect.
    void switchHang();

    int hangState = 1;
    engine::RefPtr<engine::Sprite> statePicture;

protected:
    NodeBubbleKind19() = default;
};
