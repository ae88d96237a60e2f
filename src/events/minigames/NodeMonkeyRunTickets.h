#pragma once

#include "events/minigames/NodeEventTicketCounter.h"

// The monkey run tickets of the level being played, on the level's HUD.
class NodeMonkeyRunTickets : public NodeEventTicketCounter {
public:
    ENGINE_CREATE_FUNC(NodeMonkeyRunTickets)

    // The tickets collected in the current level.
    static int count;

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);

protected:
    NodeMonkeyRunTickets() = default;
    int& levelCount() const override { return count; }
    bool eventRunning() const override;
};
