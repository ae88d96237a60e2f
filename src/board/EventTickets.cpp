#include "board/EventTickets.h"

#include "board/BoardGrid.h"
#include "board/FieldSearches.h"

namespace {

constexpr int kPlaces = 5;
constexpr int kTries = 30;
constexpr int kMergeKinds = 4;
constexpr int kOtherKinds = 7;

int drawBelow(const std::function<int()>& draw, int modulus)
{
    const int value = draw() % modulus;
    return value < 0 ? value + modulus : value;
}

} // namespace

std::vector<EventTickets::Placed> EventTickets::place(BoardGrid& grid, const std::array<bool, kEventCount>& running,
                                                      const std::function<int()>& draw)
{
    std::vector<Placed> placed;
    for (int event = 0; event < kEventCount; ++event) {
        if (!running[static_cast<std::size_t>(event)]) {
            continue;
        }
        int places = 0;
        for (int attempt = 0; attempt < kTries && places < kPlaces; ++attempt) {
            const int index = FieldSearches::pickRandomPlainBubble(grid, false, draw);
            // The last resort of the pick is any plain bubble, which may carry tickets already. A pick
            // that ends there searched the whole field in vain, and the next try would search it again
            // at 4000 draws a time, emptying the level's random pool.
            if (index < 0 || !grid.at(index).has(BoardCell::TicketFree)) {
                break;
            }
            const int count = event == Merge ? drawBelow(draw, kMergeKinds) + 1 : drawBelow(draw, kOtherKinds);
            ++places;
            if (count == 0) {
                continue;
            }
            BoardCell facts = grid.at(index);
            facts.flags &= ~static_cast<std::uint32_t>(BoardCell::TicketFree);
            grid.setFacts(index, facts);
            placed.push_back({index, static_cast<Event>(event), count});
        }
    }
    return placed;
}
