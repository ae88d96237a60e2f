#pragma once

#include "board/nodes/NodeBubble.h"

// The vine cell (kind 35): alive near the bottom of the field, where it locks neighbouring
// bubbles at every turn's end. The board drives its look from the timeline directly.
class NodeBubbleKind35 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind35)

    bool init() override;
    // Alive: one step back towards life (never above 1). Not alive: down to -2, from where it
    // takes three live calls to come back.
    void setLive(bool alive);
    bool isLive() const { return life > 0; }
    // The standing frame of the life state.
    void showLifeFrame();

    int life = 0;

protected:
    NodeBubbleKind35() = default;
};
