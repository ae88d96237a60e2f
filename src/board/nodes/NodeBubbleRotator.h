#pragma once

#include <array>
#include <cstdint>

#include "board/nodes/NodeBubble.h"
#include "engine/base/Geometry.h"

// The rotator (kind 36): a fixed cell that turns the six cells around it one place per turn. The
// node shows the rotator and turns its own pieces; the board decides when a turn happens and moves
// the neighbours. Rotators next to each other merge their looks: each shows only the pieces that
// its combination of rotator neighbours allows. A second look, the overlay, lies on a board layer
// above the field and follows the rotator.
class NodeBubbleRotator : public NodeBubble {
public:
    static constexpr int kRingSlots = 18;
    static constexpr int kArmPieces = 12;
    static constexpr int kHubs = 3;

    // Which neighbours are rotators too, as bits.
    enum Neighbour : std::uint8_t {
        Left = 1,
        Right = 2,
        PrevLeft = 4,
        PrevRight = 8,
        NextLeft = 16,
        NextRight = 32,
    };

    // The pieces one combination of rotator neighbours shows.
    struct Pieces {
        std::uint16_t arms = 0;           // bit i: arm piece i
        std::uint32_t slots = 0;          // bit i: the part in ring slot i
        int hub = 0;                      // 0, 1 or 2
    };
    // For the neighbour bits and a direction (+1 or -1). Combinations without a look of their own
    // show only the hub of the direction.
    static Pieces piecesFor(std::uint8_t neighbours, int direction);

    ENGINE_CREATE_FUNC(NodeBubbleRotator)

    bool init() override;
    // Replaces the base per-frame work: keeps the overlay on the rotator.
    void update(float dt) override;
    void cleanup() override;

    // Base refresh, then shows only the pieces for these rotator neighbours.
    void refreshParts(bool left, bool right, bool prevLeft, bool prevRight, bool nextLeft, bool nextRight);
    // Once: the overlay on `layer`, at the rotator's position and scale.
    void checkNeighbour(engine::Node* layer);
    // One turn of the hub and the ring.
    void rotate();

    std::array<engine::Vec2, kRingSlots> ringSlotPositions{};
    std::array<engine::RefPtr<engine::Node>, kRingSlots> ringParts;
    std::array<engine::RefPtr<engine::Node>, kArmPieces> armPieces;
    std::array<int, kRingSlots> ringSlotRotations{};
    std::array<engine::RefPtr<engine::Node>, kHubs> hubs;
    // +1 or -1; the board moves the neighbours the same way.
    int direction = 1;
    // The name the board's rules know the direction by.
    int& rotatorStep = direction;
    // 0, ±60, ..., ±300.
    int angle = 0;
    engine::RefPtr<engine::Node> overlay;

protected:
    NodeBubbleRotator() = default;
    ~NodeBubbleRotator() override;
};
