/*
 * Supplies the shared ticket counter with the treasure express entries, a one-second flight and a
 * static count that outlives the node, and reports the event as running while time remains.
 */
#include "events/minigames/NodeTreasureExpressTicket.h"

#include "events/minigames/LayerTreasureExpress.h"

namespace {

constexpr int kTimelineEntry = 2742;
constexpr int kTicketLayoutEntry = 2741;
constexpr float kFlightSeconds = 1.0f;

} // namespace

int NodeTreasureExpressTicket::count = 0;

void NodeTreasureExpressTicket::attachRootNode(engine::Node* layoutNode, engine::Node* holder)
{
    attachCounter(layoutNode, holder, {kTimelineEntry, kTicketLayoutEntry, kFlightSeconds});
}

bool NodeTreasureExpressTicket::eventRunning() const
{
    return LayerTreasureExpress::remainingTime() > 0;
}
