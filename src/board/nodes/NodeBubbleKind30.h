#pragma once

#include "board/nodes/NodeBubble.h"

// The cloud cell (kind 30): switches on and off at every turn's end. Its cloud skeleton lies on a
// board layer above the field and follows the cell.
class NodeBubbleKind30 : public NodeBubble {
public:
    // A cell of level code 72, 73 (variant 3, on / off), 76 or 77 (variant 2, on / off); null when
    // it cannot be made.
    static NodeBubbleKind30* create(int code);

    bool init() override;
    bool init(int code);
    // Replaces the base per-frame work: keeps the cloud on the cell.
    void update(float dt) override;
    void cleanup() override;

    // Once: the cloud on `layer`, visible exactly while the cell is on.
    void checkNeighbour(engine::Node* layer);
    // On <-> off, with the cloud's start or end.
    void changeState();

    int variant = 0;
    engine::RefPtr<engine::SkeletonAnimation> cloud;
    bool on = false;

protected:
    NodeBubbleKind30() = default;
    ~NodeBubbleKind30() override;

    // This kind never shows the removal marker.
    bool showsRemovalMarker() const override { return false; }
};
