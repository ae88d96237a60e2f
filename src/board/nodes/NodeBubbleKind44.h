#pragma once

#include "board/nodes/NodeBubble.h"

// A cell with two looks (kind 44): variant 1 shows the first, any other the second. It reacts
// when a neighbour bursts; marked for removal it shows its own marks in place of the base marker.
class NodeBubbleKind44 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind44)

    bool init() override;
    void refresh() override;
    void rebuildLook() override;

    // 1 or 3: the size value the board's rules read as the colour value.
    int& variant = colorValue;
    engine::Node* lookA = nullptr; // children of the look: owned by it
    engine::Node* markB = nullptr;
    engine::Node* markA = nullptr;
    engine::Node* lookB = nullptr;

protected:
    NodeBubbleKind44() = default;

    // Its own marks stand in for the removal marker.
    bool showsRemovalMarker() const override { return false; }
};
