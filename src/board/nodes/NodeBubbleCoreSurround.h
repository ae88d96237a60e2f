#pragma once

#include "board/nodes/NodeBubble.h"

// A cell around an element core (kind 47): no picture of its own (the core's skeletons cover it),
// but the core's colour to match with. A marked surround cell shows no marker.
class NodeBubbleCoreSurround : public NodeBubble {
public:
    // A refreshed surround cell of `color`, or null.
    static NodeBubbleCoreSurround* create(int color);

    bool init() override;

protected:
    NodeBubbleCoreSurround() = default;

    bool showsRemovalMarker() const override { return false; }
};
