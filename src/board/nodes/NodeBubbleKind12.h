#pragma once

#include "board/nodes/NodeBubble.h"

// The needle cell (kind 12): its needle stands at ±30 or ±90 degrees and flips to the opposite
// angle at every turn's end.
class NodeBubbleKind12 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind12)

    bool init() override;
    void refresh() override;
    // The needle turns to the opposite angle in 0.2 s; the angle flips when it gets there.
    void switchState();

    engine::RefPtr<engine::Node> needle;
    int needleAngle = 0;

protected:
    NodeBubbleKind12() = default;
};
