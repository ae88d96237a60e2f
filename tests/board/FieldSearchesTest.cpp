// The searches effects share: a colour group numbered by distance, the random picks and the reach
// of the path walker and the top movers.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "board/EffectFieldSupport.h"
#include "board/FieldSearches.h"

namespace {

using board_test::Draws;
using board_test::effectField;
using board_test::columns;
using board_test::FieldShape;

TEST(FieldSearches, AColourGroupIsMarkedByItsDistanceFromTheStart)
{
    BoardGrid grid = effectField({"3 3 3 1 3 3", "1 1 3 1 1"}, columns(6));
    const std::vector<int> marked = FieldSearches::markColorBubbles(grid, {0, 0}, 3);
    ASSERT_EQ(marked.size(), 4u);
    EXPECT_EQ(grid.at(PlateIdx{0, 0}).markDelay, 0.0f);
    EXPECT_EQ(grid.at(PlateIdx{1, 0}).markDelay, 1.0f);
    EXPECT_EQ(grid.at(PlateIdx{2, 0}).markDelay, 2.0f);
    EXPECT_EQ(grid.at(PlateIdx{2, 1}).markDelay, 3.0f);
    // Not connected: the 3s past the 1.
    EXPECT_EQ(grid.at(PlateIdx{4, 0}).markDelay, -1.0f);
    EXPECT_EQ(grid.at(PlateIdx{1, 0}).markType, 1);
}

TEST(FieldSearches, APickReservesItsBubbleSoTheNextPickTakesAnother)
{
    BoardGrid grid = effectField({"1 2 . . . .", ". . . . ."}, columns(6));
    Draws draws;
    const int first = FieldSearches::pickRandomPlainBubble(grid, false, std::ref(draws));
    const int second = FieldSearches::pickRandomPlainBubble(grid, false, std::ref(draws));
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(grid.at(first).markDelay, -2.0f);
    // Both taken: the last resort is the first plain bubble, not reserved again.
    const int third = FieldSearches::pickRandomPlainBubble(grid, false, std::ref(draws));
    EXPECT_EQ(third, grid.indexOf({0, 0}));
    EXPECT_EQ(draws.count, 2 + 2 + 2 * 2000);
}

TEST(FieldSearches, APickNearTheBottomTakesABubbleHighUpOnlyAfterAThousandAttempts)
{
    // Thirty rows: only the top row holds a bubble, far above the rows on screen.
    FieldShape shape = columns(6);
    shape.emptyRowsBelow = 29;
    BoardGrid grid = effectField({"1 . . . . .", ". . . . . # #"}, shape);
    for (int row = 1; row < grid.rowCount; ++row) {
        grid.setFacts(grid.indexOf({5, row}), board_test::effectCell("#"));
    }
    Draws draws;
    const int picked = FieldSearches::pickRandomPlainBubble(grid, true, std::ref(draws));
    EXPECT_EQ(picked, grid.indexOf({0, 0}));
    EXPECT_EQ(draws.count, 2 * 1001);
    grid.clearMarks();
    Draws again;
    EXPECT_EQ(FieldSearches::pickRandomTarget(grid, true, std::ref(again)), grid.indexOf({0, 0}));
}

TEST(FieldSearches, NoPickOnAFieldWithoutBubbles)
{
    BoardGrid grid = effectField({". . . . . .", ". . . . ."}, columns(6));
    Draws draws;
    EXPECT_EQ(FieldSearches::pickRandomPlainBubble(grid, true, std::ref(draws)), -1);
    EXPECT_EQ(FieldSearches::pickRandomTarget(grid, true, std::ref(draws)), -1);
}

TEST(FieldSearches, TheWalkerReachesTheHighestCellNearestTheMiddleThroughADeepField)
{
    // 12 columns and 5000 rows of empty cells: a walk as deep as the field, on its own stack.
    FieldShape shape = columns(12);
    shape.emptyRowsBelow = 4999;
    BoardGrid grid = effectField({"1 1 1 1 1 . . . 1 1 1 1"}, shape);
    grid.fillVisitState(-1);
    const PlateIdx start{0, grid.rowCount - 1};
    grid.setVisitState(grid.indexOf(start), 1);
    PlateIdx parking{5, grid.rowCount};
    FieldSearches::spreadParkableReach(grid, start, parking);
    // Row 0 holds three free cells, 5..7: column 5 is nearest the middle.
    EXPECT_EQ(parking, (PlateIdx{5, 0}));
    EXPECT_EQ(grid.visitState(grid.indexOf({0, 0})), 0);
    EXPECT_EQ(grid.visitState(grid.indexOf({6, 0})), 1);
}

TEST(FieldSearches, TopMoversReachEmptyCellsAndEachOtherButNotMarkedCells)
{
    BoardGrid grid = effectField({"1 . . . . 1", "1 1 top3 1 1", "1 . . . 1 1"}, columns(6));
    grid.fillVisitState(-1);
    grid.setMarkDelay(grid.indexOf({4, 0}), 0.0f);
    grid.setVisitState(grid.indexOf({1, 2}), 1);
    FieldSearches::spreadTopReach(grid, {1, 2});
    EXPECT_EQ(grid.visitState(grid.indexOf({2, 1})), 1);
    EXPECT_EQ(grid.visitState(grid.indexOf({2, 0})), 1);
    EXPECT_EQ(grid.visitState(grid.indexOf({1, 0})), 1);
    EXPECT_EQ(grid.visitState(grid.indexOf({3, 0})), 1);
    EXPECT_EQ(grid.visitState(grid.indexOf({3, 1})), 0);
    // A marked cell is left as it was, even though it is empty.
    EXPECT_EQ(grid.visitState(grid.indexOf({4, 0})), -1);
}

// Visit state 1 for the empty cells of the picture, 0 for the rest.
void openEmptyCells(BoardGrid& grid)
{
    for (int index = 0; index < grid.cellCount(); ++index) {
        grid.setVisitState(index, grid.at(index).isEmpty() && grid.isValidCell(grid.cellOf(index)) ? 1 : 0);
    }
}

TEST(FieldSearches, AWalkFollowsTheOpenCellsToItsGoalOrAnyCellOfTheTopRow)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        PlateIdx from;
        PlateIdx to;
        std::vector<PlateIdx> path;
    };
    const Case cases[] = {
        {"round the bubbles to the goal",
         {"1 1 1 1 1 1", "1 . . . 1", "1 . 1 1 1 1", "1 . . . . ."},
         {4, 3},
         {3, 1},
         {{4, 3}, {3, 3}, {2, 3}, {1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}}},
        {"a cell of the top row ends the walk first",
         {"1 1 . 1 1 1", "1 . 1 1 1", "1 . . . . ."},
         {4, 2},
         {5, 2},
         {{4, 2}, {5, 2}}},
        {"the top row on the way", {"1 1 . 1 1 1", "1 . 1 1 1", "1 . . 1 1 1"}, {2, 2}, {4, 4}, {{2, 2}, {1, 1}, {2, 0}}},
        {"no way: the start alone", {"1 1 1 1 1 1", "1 . 1 1 1", "1 1 1 . . ."}, {4, 2}, {1, 1}, {{4, 2}}},
        {"a start outside the field: the start alone", {"1 . . . . .", ". . . . ."}, {7, 9}, {1, 0}, {{7, 9}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        BoardGrid grid = effectField(test.rows, columns(6));
        openEmptyCells(grid);
        EXPECT_EQ(FieldSearches::findWalkPath(grid, test.from, test.to), test.path);
    }
}

TEST(FieldSearches, AWalkThroughAWideOpenFieldTakesTheShortestWay)
{
    // 12 columns and 100 rows, all open but the top row: the way climbs one row a step and ends
    // in the one gap of the top row.
    FieldShape shape = columns(12);
    shape.emptyRowsBelow = 99;
    BoardGrid grid = effectField({"1 1 1 1 1 1 1 1 1 . 1 1"}, shape);
    openEmptyCells(grid);
    const std::vector<PlateIdx> path = FieldSearches::findWalkPath(grid, {0, 99}, {-1, -1});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), (PlateIdx{9, 0}));
    EXPECT_EQ(path.size(), 100u);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const NeighbourCells around = grid.neighbourCells(path[i - 1]);
        EXPECT_NE(std::find(around.begin(), around.end(), path[i]), around.end()) << i;
    }
}

} // namespace
