#pragma once

#include "board/nodes/NodeBubbleColored.h"

// The worm (kind 20): a colourless cell that takes three hits and on the next call turns into an
// ordinary coloured bubble.
class NodeBubbleWorm : public NodeBubbleColored {
public:
    ENGINE_CREATE_FUNC(NodeBubbleWorm)

    bool init() override;
    void refresh() override;
    // Out of lives: becomes a coloured bubble (kind 1) of the shooter's next colour. Otherwise a
    // hit costs one life.
    void shrink(bool hit);
    // Shows the colour with the worm's effect.
    void grow();

    int lives = 3;
    bool mirrored = false;
    engine::RefPtr<engine::SkeletonAnimation> wormAnim;
    // The names the board's rules know the lives and the mirroring by.
    int& wormCharges = lives;
    bool& wormFacesRight = mirrored;

protected:
    NodeBubbleWorm() = default;
};
