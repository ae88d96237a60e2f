#pragma once

#include <array>

#include "board/nodes/NodeBubble.h"

// The colour crystal (kind 39): shows a colour of its own, which the board changes when a bubble
// of another colour lands against it. The colour is the cell's `color`.
class NodeBubbleKind39 : public NodeBubble {
public:
    // A refreshed crystal of `color`, or null.
    static NodeBubbleKind39* create(int color);

    bool init() override;
    // Base refresh; colours 1..6 show their part and picture, any other colour none of the parts.
    void refresh() override;
    // Takes `newColor`, redraws and plays its sound (also when the colour stays the same).
    void change(int newColor);
    // The crystal picture of colours 1..6; null for any other colour.
    static const char* pictureFor(int color);

    std::array<engine::Node*, 6> colorParts{}; // children of the look: owned by it
    engine::Sprite* picture = nullptr;

protected:
    NodeBubbleKind39() = default;
};
