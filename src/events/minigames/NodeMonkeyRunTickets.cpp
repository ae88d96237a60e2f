/*
 * Supplies the shared ticket counter with the monkey run's layout entries, half-second flight and
 * static count, and ties its running test to the time LayerMonkeyRun has left.
 */
#include "events/minigames/NodeMonkeyRunTickets.h"

#include "events/minigames/LayerMonkeyRun.h"

namespace {

constexpr int kTimelineEntry = 2173;
constexpr int kTicketLayoutEntry = 2090;
constexpr float kFlightSeconds = 0.5f;

} // namespace

int NodeMonkeyRunTickets::count = 0;

void NodeMonkeyRunTickets::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    attachCounter(layoutNode, holder, {kTimelineEntry, kTicketLayoutEntry, kFlightSeconds});
}

bool NodeMonkeyRunTickets::eventRunning() const
{
    return LayerMonkeyRun::secondsLeft() > 0;
}
