#pragma once

#include "board/nodes/NodeBubble.h"

// The element core (kind 46): takes three hits and carries a colour that its surround cells
// share. Its mirror skeleton shows the hits left; its element skeleton shows the colour, but only
// on the core that holds the board's character skeleton.
class NodeSalesgirlRpcKill : public NodeBubble {
public:
    // A refreshed core of `color`, or null.
    static NodeSalesgirlRpcKill* create(int color);

    bool init() override;
    void refresh() override;
    // Base marker handling; a marked core shows its own frame instead of the base marker.
    void rebuildLook() override;
    // The element skin of a colour: "1".."8", or "UnActive".
    static std::string skinFor(int color, bool holdsCharacter);
    // The hit just taken, by the hits left: the mirror cracks (2 and 1 left); the last one shatters
    // it, its light goes and the element bursts (none left).
    void playBreak();
    // The last break whatever the hits left (a head that falls off the field shatters too).
    void playShatter();

    engine::Sprite* frameSprite = nullptr; // children of the look: owned by it
    int hitsLeft = 3;
    engine::Node* holderNode = nullptr;
    engine::SkeletonAnimation* mirrorEffect = nullptr;
    engine::SkeletonAnimation* elementEffect = nullptr;

protected:
    NodeSalesgirlRpcKill() = default;

    // The frame stands in for the removal marker.
    bool showsRemovalMarker() const override { return false; }
};
