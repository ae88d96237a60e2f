#pragma once

#include "board/nodes/NodeBubble.h"

// A crackable bamboo segment (kind 37): cracks twice and breaks on the third crack. The board
// cracks a whole line of segments along their angle together. Its crack effect lies on the
// board's under layer and follows the cell every frame.
class NodeBubbleCrackable : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleCrackable)

    bool init() override;
    // Replaces the base per-frame work: keeps the crack effect under the cell.
    void update(float dt) override;
    // Base refresh; the look stands on the frame of its stage and both looks take the angle.
    void refresh() override;
    // One crack; true when the cell breaks now (and on every crack after that).
    bool crack();

    // -60, 0 or 60 degrees.
    int angle = 0;
    // Cracks taken: a cell at 2 breaks on the next crack.
    int crackStage = 0;
    // The names the board's rules know the two by.
    int& crackCount = crackStage;
    int& crackOrientation = angle;
    engine::RefPtr<engine::ActionTimeline> effectTimeline;
    // On the board's under layer; null when the cell was made without a board.
    engine::RefPtr<engine::Node> effectNode;

protected:
    NodeBubbleCrackable() = default;
};
