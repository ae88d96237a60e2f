#pragma once

#include "board/nodes/NodeBubble.h"

// The colour-taking cell (kind 34): has a colour of its own that changes to the colour of a shot
// landing next to it.
class NodeBubbleKind34 : public NodeBubble {
public:
    static NodeBubbleKind34* create(int color);

    bool init() override;
    void refresh() override;
    // Takes `newColor`, redraws and plays its sound.
    void change(int newColor);

    engine::RefPtr<engine::Sprite> picture;

protected:
    NodeBubbleKind34() = default;
};
