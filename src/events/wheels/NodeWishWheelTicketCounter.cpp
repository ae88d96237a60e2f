/*
 * Hands the shared ticket counter the wish wheel's layout numbers and flight time, and counts the
 * event as running while the wheel has seconds left.
 */
#include "events/wheels/NodeWishWheelTicketCounter.h"

#include "events/wheels/LayerWishWheel.h"

namespace {

constexpr int kTimelineEntry = 3266;
constexpr int kTicketLayoutEntry = 3265;
constexpr float kFlightSeconds = 1.0f;

} // namespace

void NodeWishWheelTicketCounter::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    attachCounter(layoutNode, holder, {kTimelineEntry, kTicketLayoutEntry, kFlightSeconds});
}

bool NodeWishWheelTicketCounter::eventRunning() const
{
    return LayerWishWheel::secondsLeft() > 0;
}
