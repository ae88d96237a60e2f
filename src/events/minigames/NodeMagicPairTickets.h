#pragma once

#include "events/minigames/NodeEventTicketCounter.h"

// The magic pair tickets of the level being played, on the level's HUD.
class NodeMagicPairTickets : public NodeEventTicketCounter {
public:
    ENGINE_CREATE_FUNC(NodeMagicPairTickets)

    // The tickets collected in the current level.
    static int count;

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);

protected:
    NodeMagicPairTickets() = default;
    int& levelCount() const override { return count; }
    bool eventRunning() const override;
};
