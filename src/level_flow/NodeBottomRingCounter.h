#pragma once

#include "engine/scene/Node.h"

// The moves counter in the shooter's bottom ring: the shots left, and the three shooter positions
// it publishes (LayerBubbleBoard::bottomBubblePoses) from the slots of its layout. For now it
// keeps the count and the positions; its texts' pulses come with the HUD.
class NodeBottomRingCounter : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeBottomRingCounter)

    // Shots left.
    int count = 0;

    // Binds to the ring's layout root and adds itself to `parent`; the count starts at the level's
    // move limit.
    void attachToLayout(engine::Node* layoutRoot, engine::Node* parent);
    // The count never drops below 0.
    void addToCount(int delta, bool quiet);
    // False hides the count (while a special ball is loaded); true shows it again.
    void ScrollCount(bool show);
    engine::Node* layoutRoot() const { return _root; }

protected:
    NodeBottomRingCounter() = default;

private:
    void showCount();

    engine::Node* _root = nullptr;
    engine::Node* _normalText = nullptr;
    engine::Node* _warningText = nullptr;
};
