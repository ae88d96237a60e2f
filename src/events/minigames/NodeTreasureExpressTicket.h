#pragma once

#include "events/minigames/NodeEventTicketCounter.h"

// The treasure express tickets of the level being played, on the level's HUD.
class NodeTreasureExpressTicket : public NodeEventTicketCounter {
public:
    ENGINE_CREATE_FUNC(NodeTreasureExpressTicket)

    // The tickets collected in the current level.
    static int count;

    void attachRootNode(engine::Node* layoutNode, engine::Node* holder);
    void refreshView() { refresh(); }
    void isEventOn() { updateVisibility(); }
    void flyTicket(const engine::Vec2& worldPoint, int n) { flyTickets(worldPoint, n); }

protected:
    NodeTreasureExpressTicket() = default;
    int& levelCount() const override { return count; }
    bool eventRunning() const override;
};
