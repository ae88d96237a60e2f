// The running events' tickets on the field: placed into plain bubbles when the field is built and
// sent to the HUD's counters when such a bubble pops.

#include "board/EventTickets.h"
#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubbleColored.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/minigames/NodeMagicPairTickets.h"
#include "events/minigames/NodeTreasureExpressTicket.h"
#include "events/wheels/LayerWishWheel.h"
#include "events/wheels/NodeWishWheelTicketCounter.h"
#include "merge/LayerMergeEvent.h"
#include "merge/NodeMergeTicketCounter.h"
#include "stores/SaturatingMath.h"

// Runs only the draw's results into nodes: EventTickets picks cells and counts from the model, and
// this method copies each count onto the bubble standing in that cell. The bubble holds the
// tickets until checkEventTickets takes them off.
void LayerBubbleBoard::placeEventTickets()
{
    // The order of the entries matters, because the array carries no names: it follows the order
    // of the events in the switch below, merge first and treasure last. A new event needs an entry
    // here, a case there and a field on the bubble.
    const std::array<bool, EventTickets::kEventCount> running{
        LayerMergeEvent::seasonSecondsLeft() > 0, LayerMagicPair::secondsLeft() > 0,
        LayerWishWheel::secondsLeft() > 0, LayerTreasureExpress::remainingTime() > 0};
    if (!running[0] && !running[1] && !running[2] && !running[3]) {
        return;
    }
    for (const EventTickets::Placed& placed : EventTickets::place(field, running, &LayerBubbleBoard::randomPoolIndex)) {
        NodeBubbleColored* bubble = nodeAt(field.cellOf(placed.cell))->asColored();
        // asColored() gives null for a node that is no coloured bubble. Such a node has no ticket
        // fields, so its placement is dropped.
        if (bubble == nullptr) {
            continue;
        }
        switch (placed.event) {
        case EventTickets::Merge:
            bubble->mergeTickets = placed.count;
            break;
        case EventTickets::MagicPair:
            bubble->magicPairTickets = placed.count;
            break;
        case EventTickets::WishWheel:
            bubble->wishWheelTickets = placed.count;
            break;
        case EventTickets::TreasureExpress:
        case EventTickets::kEventCount:
            bubble->treasureTickets = placed.count;
            break;
        }
        // The look is refreshed after the count is set, and the cell is synced last, when the node
        // has its final state.
        bubble->refresh();
        syncCell(field.cellOf(placed.cell));
    }
}

// Accepts null and uncoloured nodes and ignores them. Each count is zeroed once handed over, so a
// second call for the same bubble pays nothing.
void LayerBubbleBoard::checkEventTickets(NodeBubble* node)
{
    NodeBubbleColored* bubble = node != nullptr ? node->asColored() : nullptr;
    if (bubble == nullptr) {
        return;
    }
    const bool carries = bubble->mergeTickets > 0 || bubble->magicPairTickets > 0 || bubble->wishWheelTickets > 0 ||
                         bubble->treasureTickets > 0;
    if (!carries) {
        return;
    }
    // World space is used because the counters do not share the bubble's parent, so a local
    // position would mean nothing to them.
    const engine::Vec2 from = bubble->convertToWorldSpaceAR({0.0f, 0.0f});
    if (bubble->mergeTickets > 0) {
        NodeMergeTicketCounter::flyTickets(ticketCounters.merge, bubble->mergeTickets, from.x, from.y);
        bubble->mergeTickets = 0;
    }
    if (bubble->magicPairTickets > 0) {
        if (ticketCounters.magicPair != nullptr) {
            ticketCounters.magicPair->flyTickets(from, bubble->magicPairTickets);
        } else {
            // With no counter on screen there is nothing to fly to, so the tickets go straight
            // into the static total. The wheel and treasure branches follow the same pattern.
            NodeMagicPairTickets::count = saturatingAdd(NodeMagicPairTickets::count, bubble->magicPairTickets);
        }
        bubble->magicPairTickets = 0;
    }
    if (bubble->wishWheelTickets > 0) {
        if (ticketCounters.wishWheel != nullptr) {
            ticketCounters.wishWheel->flyTickets(from, bubble->wishWheelTickets);
        } else {
            NodeWishWheelTicketCounter::count = saturatingAdd(NodeWishWheelTicketCounter::count, bubble->wishWheelTickets);
        }
        bubble->wishWheelTickets = 0;
    }
    if (bubble->treasureTickets > 0) {
        if (ticketCounters.treasureExpress != nullptr) {
            ticketCounters.treasureExpress->flyTicket(from, bubble->treasureTickets);
        } else {
            NodeTreasureExpressTicket::count = saturatingAdd(NodeTreasureExpressTicket::count, bubble->treasureTickets);
        }
        bubble->treasureTickets = 0;
    }
    bubble->refresh();
}
