#pragma once

#include "board/nodes/NodeBubble.h"

// A cell whose look and rotation its line-level code gives (kind 24); it never changes after.
class NodeBubbleKind24 final : public NodeBubble {
public:
    // A cell of code 22, 23, 29, 30, 33, 34, 41, 42 or 43; null when it cannot be made.
    static NodeBubbleKind24* create(int code);

    bool init() override;
    // Replaces the look with the one of `code`.
    bool init(int code);

    int variant = 0;
    // The name the board's rules know the variant by.
    int& variantCode = variant;

protected:
    NodeBubbleKind24() = default;
};
