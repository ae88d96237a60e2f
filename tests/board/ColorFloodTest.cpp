// The group flood and the ring marks on small fields: the minimum size, the waves, marks made
// earlier, object heads, shields, faded and coated cells, the same-colour flood.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ColorFlood.h"
#include "board/FieldPicture.h"

namespace {

using board_test::FieldShape;
using board_test::fieldFrom;

// Each cell's markDelay drawn as a row of text: "." unmarked, else the wave.
std::vector<std::string> waves(const BoardGrid& grid)
{
    std::vector<std::string> rows;
    for (int row = 0; row < grid.rowCount; ++row) {
        std::string line;
        for (int column = 0; column < grid.columnCount; ++column) {
            const BoardCell& cell = grid.at(PlateIdx{column, row});
            line += cell.isMarked() ? std::to_string(static_cast<int>(cell.markDelay)) : ".";
        }
        rows.push_back(line);
    }
    return rows;
}

TEST(ColorFlood, AGroupIsMarkedInWavesFromItsStart)
{
    BoardGrid grid = fieldFrom({"2 2 2 3 3", "3 2 3 3", "3 2 1 1 1", "1 . . ."}, {5});
    ColorFlood flood;
    EXPECT_EQ(flood.collectColorGroup(grid, {1, 2}, 2, 3, 0, false), 5);
    EXPECT_EQ(waves(grid), (std::vector<std::string>{"322..", ".1...", ".0...", "....."}));
    EXPECT_EQ(grid.at(PlateIdx{1, 2}).markType, 1);
    EXPECT_EQ(grid.at(PlateIdx{0, 0}).tag, 2) << "a joined cell carries the colour";
    EXPECT_EQ(flood.collected().front(), grid.indexOf({1, 2}));
}

TEST(ColorFlood, AGroupBelowTheMinimumLeavesNoMark)
{
    for (const auto& [minimum, size] : {std::pair{3, 3}, std::pair{4, 0}, std::pair{1, 3}}) {
        BoardGrid grid = fieldFrom({"4 4 1", "4 1"}, {3});
        ColorFlood flood;
        EXPECT_EQ(flood.collectColorGroup(grid, {0, 0}, 4, minimum, 0, false), size) << minimum;
        const bool kept = size > 0;
        EXPECT_EQ(grid.at(PlateIdx{1, 0}).isMarked(), kept);
        EXPECT_EQ(grid.at(PlateIdx{0, 1}).isMarked(), kept);
        EXPECT_EQ(grid.at(PlateIdx{0, 0}).markType, kept ? 1 : 0);
    }
}

TEST(ColorFlood, TheStartCountsWhateverItHolds)
{
    // The aim's preview starts in the empty landing cell: it counts, and its neighbours join.
    BoardGrid grid = fieldFrom({"5 5 1", ". 1"}, {3});
    ColorFlood flood;
    EXPECT_EQ(flood.collectColorGroup(grid, {0, 1}, 5, 3, 0, true), 3);
    // From wave 1 on, a cell joins only beside a cell of the colour: the empty start seeds nothing.
    BoardGrid later = fieldFrom({"5 5 1", ". 1"}, {3});
    EXPECT_EQ(flood.collectColorGroup(later, {0, 1}, 5, 1, 1, true), 1);
    EXPECT_FALSE(later.at(PlateIdx{0, 0}).isMarked());
}

TEST(ColorFlood, MarksOfEarlierEffectsSeedTheirWave)
{
    BoardGrid grid = fieldFrom({"1 1 3 1 1", "3 3 3 3"}, {5});
    // An effect marked (4, 0) in wave 1 before the match: the reds beside it join in wave 2.
    grid.mark(grid.indexOf({4, 0}), 1.0f, 5);
    grid.mark(grid.indexOf({2, 0}), 0.5f, 5);
    ColorFlood flood;
    EXPECT_EQ(flood.collectColorGroup(grid, {0, 0}, 1, 2, 0, false), 3);
    EXPECT_EQ(waves(grid)[0], "01021") << "(3, 0) joins in wave 2 from the earlier mark; seconds seed nothing";
    EXPECT_EQ(grid.at(PlateIdx{3, 0}).markDelay, 2.0f);
}

TEST(ColorFlood, ShieldedCellsAndOtherColoursStayOut)
{
    // The spinner at (4, 1) guards (2, 1) and (3, 1) along its row.
    BoardGrid grid = fieldFrom({"6 6 6 6 6 6", "6 6 6 6 s0", "6 . 6 . 6 ."}, {6});
    ColorFlood flood;
    const int count = flood.collectColorGroup(grid, {0, 0}, 6, 1, 0, false);
    EXPECT_FALSE(grid.at(PlateIdx{2, 1}).isMarked());
    EXPECT_FALSE(grid.at(PlateIdx{3, 1}).isMarked());
    EXPECT_TRUE(grid.at(PlateIdx{1, 1}).isMarked());
    EXPECT_EQ(count, 10);
}

TEST(ColorFlood, AnObjectPartJoinsThroughItsHead)
{
    // Parts (kind 47) of a head (kind 46) share its colour: a part in the group marks the head and
    // the head's other parts in the same wave; the head counts, the parts do not.
    BoardGrid grid = fieldFrom({". t2 h2 t2", "2 . t2", "2 2 . ."}, {4});
    ColorFlood flood;
    EXPECT_EQ(flood.collectColorGroup(grid, {0, 2}, 2, 1, 0, false), 4);
    EXPECT_EQ(grid.at(PlateIdx{2, 0}).markDelay, 2.0f);
    EXPECT_EQ(grid.at(PlateIdx{1, 0}).markDelay, 2.0f);
    EXPECT_EQ(grid.at(PlateIdx{3, 0}).markDelay, 2.0f);
    EXPECT_EQ(grid.at(PlateIdx{2, 1}).markDelay, 2.0f);
    EXPECT_EQ(grid.at(PlateIdx{2, 0}).tag, -1) << "the part it came through lies left of the head";
}

TEST(ColorFlood, AFadedStartCountsButKeepsNoMark)
{
    BoardGrid grid = fieldFrom({"3 3 3"}, {3});
    BoardCell faded = BoardCell::plain(3);
    faded.flags |= BoardCell::Faded;
    grid.setFacts(0, faded);
    ColorFlood flood;
    EXPECT_EQ(flood.collectColorGroup(grid, {0, 0}, 3, 3, 0, false), 3);
    EXPECT_FALSE(grid.at(0).isMarked());
    EXPECT_TRUE(grid.at(2).isMarked());
}

TEST(ColorFlood, TheStrictTestKeepsCoatedCellsOut)
{
    // A coated cell joins a loose match only; the node's rules arrive as its match bits.
    BoardGrid grid = fieldFrom({"4 4 4"}, {3});
    BoardCell coated = BoardCell::plain(4);
    coated.matchRules = 0b0101; // joins when not strict, whatever the third flag
    grid.setFacts(1, coated);
    ColorFlood flood;
    EXPECT_EQ(flood.collectColorGroup(grid, {0, 0}, 4, 1, 0, true), 1);
    grid.clearMarks();
    EXPECT_EQ(flood.collectColorGroup(grid, {0, 0}, 4, 1, 0, false), 3);
}

TEST(ColorFlood, TheSameColourFloodTakesOnlyRandomTargets)
{
    BoardGrid grid = fieldFrom({"5 5 5 5", "5 5 5"}, {4});
    BoardCell fixed = BoardCell::plain(5);
    fixed.flags &= ~static_cast<std::uint32_t>(BoardCell::RandomTarget);
    grid.setFacts(grid.indexOf({2, 0}), fixed);
    ColorFlood flood;
    EXPECT_EQ(flood.collectSameColorGroup(grid, {0, 0}, BoardCell::plain(5), 1, 0, false), 6);
    EXPECT_FALSE(grid.at(PlateIdx{2, 0}).isMarked());
    EXPECT_EQ(grid.at(PlateIdx{1, 0}).tag, 0) << "no tags";
}

TEST(ColorFlood, ABubbleInASlotOutsideTheRowsJoinsFromTheCellsAroundItAndReachesOnToNothing)
{
    // Start line 1: row 0 is above it, and column 4 of the odd rows is past their end. (4, 1) and
    // (4, 3) join from the group's cells around them; (4, 4) touches only (4, 3), whose own
    // neighbours it is not one of, and stays out. The object part far away makes the flood walk
    // pass by pass.
    for (const char* bottom : {". . . 3 2", "t2 . . 3 2"}) {
        SCOPED_TRACE(bottom);
        BoardGrid grid = fieldFrom({"2 . . . .", "2 . . 2 2", ". . . . 2", "3 3 3 3 2", bottom}, {5, 1});
        EXPECT_EQ(grid.filledOutsideCells(), 3);
        ColorFlood flood;
        EXPECT_EQ(flood.collectColorGroup(grid, {3, 1}, 2, 3, 0, false), 4);
        EXPECT_EQ(waves(grid), (std::vector<std::string>{".....", "...01", "....1", "....2", "....."}));
        EXPECT_EQ(grid.at(PlateIdx{4, 3}).tag, 2);
        grid.clearMarks();
        // The row above the start line joins from the row below it.
        EXPECT_EQ(flood.collectSameColorGroup(grid, {0, 1}, BoardCell::plain(2), 2, 0, false), 2);
        EXPECT_EQ(grid.at(PlateIdx{0, 0}).markDelay, 1.0f);
        grid.clearMarks();
        grid.setEmpty(grid.indexOf({4, 1}));
        EXPECT_EQ(grid.filledOutsideCells(), 2);
    }
}

TEST(ColorFlood, RingsSpreadOverEveryCellAroundTheStart)
{
    BoardGrid grid = fieldFrom({". . . . . . .", "1 1 1 1 1 1", ". . . . . . .", "1 1 1 1 1 1", ". . . . . . ."}, {7});
    ColorFlood flood;
    const int marked = flood.markRings(grid, {3, 2}, 4, 3);
    EXPECT_EQ(waves(grid), (std::vector<std::string>{"4322234", "321123.", "3210123", "321123.", "4322234"}));
    EXPECT_EQ(marked, 33);
    EXPECT_EQ(grid.at(PlateIdx{0, 0}).markType, 3);
    // A start that random effects may not pick marks nothing.
    BoardGrid fixed = fieldFrom({"g . ."}, {3});
    EXPECT_EQ(flood.markRings(fixed, {0, 0}, 4, 3), 0);
}

} // namespace
