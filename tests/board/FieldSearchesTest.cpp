// The searches effects share: a colour group numbered by distance, the random picks and the reach
// of the path walker and the top movers.

#include <gtest/gtest.h>

#include <functional>

#include "board/EffectFieldSupport.h"
#include "board/FieldSearches.h"

namespace {

using board_test::Draws;
using board_test::effectField;
using board_test::FieldShape;

FieldShape columns(int count)
{
    FieldShape shape;
    shape.columns = count;
    return shape;
}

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

} // namespace
