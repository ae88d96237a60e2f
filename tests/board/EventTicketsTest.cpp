// The running events' tickets on the field: which plain bubbles take them, how many, and what a
// popped bubble hands to the counters.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>

#include "board/EffectBoardSupport.h"
#include "board/EffectFieldSupport.h"
#include "board/EventTickets.h"
#include "board/nodes/NodeBubbleColored.h"
#include "events/minigames/NodeMagicPairTickets.h"
#include "events/minigames/NodeTreasureExpressTicket.h"
#include "events/wheels/NodeWishWheelTicketCounter.h"
#include "merge/NodeMergeTicketCounter.h"

namespace {

using board_test::Draws;
using board_test::effectField;
using board_test::FieldShape;
using Running = std::array<bool, EventTickets::kEventCount>;

// A seeded stand-in for the level's pool: the same numbers for the same seed.
struct SeededPool {
    std::uint32_t state;
    int count = 0;
    int operator()()
    {
        ++count;
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7fff);
    }
};

TEST(EventTickets, WithNoEventRunningNothingIsPlacedAndNothingDrawn)
{
    BoardGrid grid = effectField({"1 2 3 4 1 2 3 4 1 2 3", "1 2 3 4 1 2 3 4 1 2"}, board_test::columns(11));
    Draws draws;
    EXPECT_TRUE(EventTickets::place(grid, Running{}, std::ref(draws)).empty());
    EXPECT_EQ(draws.count, 0);
}

TEST(EventTickets, EachEventTakesAtMostFivePlainBubblesThatMayCarryTickets)
{
    // Ice, bee trails and specials may take no ticket; neither may a cell that already has one.
    const std::vector<std::string> rows = {"1 ice2 3 bomb 1 beeR2 3 4 1 2 3", "ice1 2 3 4 beeT1 2 3 ice4 1 2",
                                           "1 2 fire 4 1 2 3 4 water 2 3", "1 2 3 4 1 2 3 4 1 2"};
    for (std::uint32_t seed : {1u, 7u, 42u, 2026u}) {
        SCOPED_TRACE(seed);
        BoardGrid grid = effectField(rows, board_test::columns(11));
        SeededPool pool{seed};
        const std::vector<EventTickets::Placed> placed = EventTickets::place(grid, Running{true, true, true, true},
                                                                             std::ref(pool));
        std::array<int, EventTickets::kEventCount> perEvent{};
        std::set<int> cells;
        for (const EventTickets::Placed& ticket : placed) {
            const BoardGrid fresh = effectField(rows, board_test::columns(11));
            const BoardCell& before = fresh.at(ticket.cell);
            EXPECT_TRUE(before.has(BoardCell::PlainColored) && before.has(BoardCell::TicketFree) &&
                        !before.has(BoardCell::NeighbourCover))
                << "cell " << ticket.cell;
            EXPECT_TRUE(cells.insert(ticket.cell).second) << "two events in cell " << ticket.cell;
            EXPECT_FALSE(grid.at(ticket.cell).has(BoardCell::TicketFree));
            const int most = ticket.event == EventTickets::Merge ? 4 : 6;
            EXPECT_GE(ticket.count, 1);
            EXPECT_LE(ticket.count, most);
            ++perEvent[static_cast<std::size_t>(ticket.event)];
        }
        for (int count : perEvent) {
            EXPECT_LE(count, 5);
        }
        EXPECT_GT(perEvent[EventTickets::Merge], 0);
        // The same seed places the same tickets.
        BoardGrid again = effectField(rows, board_test::columns(11));
        SeededPool same{seed};
        const std::vector<EventTickets::Placed> replay = EventTickets::place(again, Running{true, true, true, true},
                                                                             std::ref(same));
        ASSERT_EQ(replay.size(), placed.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(replay[i].cell, placed[i].cell);
            EXPECT_EQ(replay[i].count, placed[i].count);
        }
    }
}

TEST(EventTickets, AFieldWithFewPlainBubblesGivesFewerAndALaterEventNoneOfTheTakenOnes)
{
    const FieldShape shape = board_test::columns(6);
    BoardGrid grid = effectField({"1 bomb 2 fire bomb water", ". . . . ."}, shape);
    SeededPool pool{9u};
    const std::vector<EventTickets::Placed> placed =
        EventTickets::place(grid, Running{true, true, false, false}, std::ref(pool));
    // Merge tickets always count 1 or more: both plain bubbles take them, the magic pair none.
    ASSERT_EQ(placed.size(), 2u);
    for (const EventTickets::Placed& ticket : placed) {
        EXPECT_EQ(ticket.event, EventTickets::Merge);
    }
    // Once a pick finds no bubble, the event's further tries would only search the same field
    // again: each event gives up after its first vain pick (2000 attempts of two draws), so the
    // level's pool is not emptied by tries that cannot succeed.
    EXPECT_LE(pool.count, 2 * (2 + 1) + 2 * 4000) << "two picks and counts, one vain pick an event";
}

TEST(EventTickets, ACountOfNoughtUsesAPlaceButGivesNoTicket)
{
    const FieldShape shape = board_test::columns(6);
    BoardGrid grid = effectField({"1 2 3 4 1 2", ". . . . ."}, shape);
    // Every draw 7: the magic pair's count (draw mod 7) is 0 for each of its five places.
    Draws draws({7});
    EXPECT_TRUE(EventTickets::place(grid, Running{false, true, false, false}, std::ref(draws)).empty());
    EXPECT_EQ(draws.count, 5 * 3) << "five places, each a pick of two draws and a count";
}

class EventTicketsOnTheBoard : public board_test::EffectsBoard {
protected:
    void SetUp() override
    {
        EffectsBoard::SetUp();
        resetCounts();
    }
    void TearDown() override
    {
        resetCounts();
        EffectsBoard::TearDown();
    }
    static void resetCounts()
    {
        NodeMergeTicketCounter::count = 0;
        NodeMagicPairTickets::count = 0;
        NodeWishWheelTicketCounter::count = 0;
        NodeTreasureExpressTicket::count = 0;
    }
};

TEST_F(EventTicketsOnTheBoard, APoppedBubbleHandsEachEventItsTicketsOnce)
{
    auto* bubble = static_cast<NodeBubbleColored*>(plain({2, 1}, 2));
    bubble->mergeTickets = 3;
    bubble->magicPairTickets = 2;
    bubble->wishWheelTickets = 5;
    bubble->treasureTickets = 1;
    board->checkCollectGoal(bubble);
    board->checkCollectGoal(bubble);
    EXPECT_EQ(NodeMergeTicketCounter::count, 3);
    EXPECT_EQ(NodeMagicPairTickets::count, 2);
    EXPECT_EQ(NodeWishWheelTicketCounter::count, 5);
    EXPECT_EQ(NodeTreasureExpressTicket::count, 1);
    EXPECT_TRUE(bubble->addTicketMark()) << "the bubble carries no ticket any more";
}

} // namespace
