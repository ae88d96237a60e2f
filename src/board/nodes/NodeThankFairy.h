#pragma once

#include "board/nodes/NodeBubble.h"

// The colour fairy (kind 41): a cell that keeps the colour it was made with and shows it with a
// picture (its `color`). The board lets it fly away when it comes low on the field.
class NodeThankFairy : public NodeBubble {
public:
    // A refreshed fairy of `color`, or null.
    static NodeThankFairy* create(int color);

    bool init() override;
    // Base refresh; colours 1..6 show their picture, others leave the look's own.
    void refresh() override;
    // The fairy picture of colours 1..6; null for any other colour.
    static const char* pictureFor(int color);

    engine::Sprite* picture = nullptr; // a child of the look: owned by it

protected:
    NodeThankFairy() = default;
};
