#pragma once

#include "board/nodes/NodeBubble.h"

// The switching cell (kind 32): on or off, switched at every turn's end; every few seconds it
// plays the idle of its state.
class NodeBubbleKind32 : public NodeBubble {
public:
    ENGINE_CREATE_FUNC(NodeBubbleKind32)

    bool init() override;
    void refresh() override;
    // Plays the switch of the current state and flips it.
    void change();
    // The idle of the state at the moment it fires.
    void lambdaIdle();

    bool switchedOn = false;

protected:
    NodeBubbleKind32() = default;
};
