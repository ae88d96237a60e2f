#pragma once

#include <array>

#include "board/nodes/NodeBubble.h"

// The fan (kind 42): blows along its direction over as many empty cells as the board finds
// (its reach, at most 20). In mode 2 it switches on and off after every shot; in mode 1 it stays
// as it is.
class NodeBubbleKind42 : public NodeBubble {
public:
    static constexpr int kSegmentCount = 20;

    ENGINE_CREATE_FUNC(NodeBubbleKind42)

    bool init() override;
    // Base refresh; the blowing loop and the segments of the reach while on.
    void refresh() override;
    // Mode 2: on <-> off. Mode 1: nothing.
    void change();

    engine::Node* tipNode = nullptr; // children of the look: owned by it
    // 0..20, set by the board.
    int reach = 0;
    int angle = 0;
    std::array<engine::Node*, kSegmentCount> segments{};
    // 1 or 2.
    int mode = 1;
    bool on = false;

protected:
    NodeBubbleKind42() = default;
};
