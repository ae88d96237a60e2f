/*
 * Supplies the shared ticket counter with this event's layout entries, flight time and level
 * count. The count is static, so it outlives the counter node and a new level must reset it.
 */
#include "events/minigames/NodeMagicPairTickets.h"

#include "events/minigames/LayerMagicPair.h"

namespace {

constexpr int kTimelineEntry = 2091;
constexpr int kTicketLayoutEntry = 2090;
constexpr float kFlightSeconds = 1.0f;

} // namespace

int NodeMagicPairTickets::count = 0;

void NodeMagicPairTickets::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    attachCounter(layoutNode, holder, {kTimelineEntry, kTicketLayoutEntry, kFlightSeconds});
}

bool NodeMagicPairTickets::eventRunning() const
{
    return LayerMagicPair::secondsLeft() > 0;
}
