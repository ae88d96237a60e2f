#pragma once

#include "board/nodes/NodeBubble.h"

// The man-eater (kind 63): eats up to three plain coloured bubbles that land against it; its look
// goes when the third is eaten.
class NodeBubbleManEater : public NodeBubble {
public:
    // What swallow did.
    static constexpr int kNotSwallowed = 0;
    static constexpr int kSwallowed = 1;
    static constexpr int kFull = 2;

    ENGINE_CREATE_FUNC(NodeBubbleManEater)

    bool init() override;
    // Eats a plain coloured bubble (kind 1) while it has eaten two or fewer. kFull once three are
    // eaten (also when the bubble was refused for that), else kSwallowed or kNotSwallowed.
    int swallow(NodeBubble* bubble);

    engine::SkeletonAnimation* skeleton = nullptr; // a child of the look: owned by it
    int eatenCount = 0;

protected:
    NodeBubbleManEater() = default;
};
