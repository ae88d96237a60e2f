#pragma once

#include "events/minigames/NodeEventTicketCounter.h"

// The wish wheel tickets found on the field of the level in play, on the level's HUD.
class NodeWishWheelTicketCounter : public NodeEventTicketCounter {
public:
    ENGINE_CREATE_FUNC(NodeWishWheelTicketCounter)

    // Collected in the current level; binding the counter at the level's start sets it to 0.
    inline static int count = 0;

    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);

protected:
    NodeWishWheelTicketCounter() = default;
    int& levelCount() const override { return count; }
    bool eventRunning() const override;
};
