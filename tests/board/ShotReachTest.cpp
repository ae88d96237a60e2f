// The cells a shot can reach: the reach marks of the fanned rays, the reachable empty cells beside
// hanging bubbles, and the bubbles a ray can hit.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/FieldPicture.h"
#include "board/ShotReach.h"
#include "board/SupportSearch.h"

namespace {

using board_test::fieldFrom;

const engine::Vec2 kOrigin{360.0f, 170.0f};

bool contains(const std::vector<PlateIdx>& cells, const PlateIdx& cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

TEST(ShotReach, RaysMarkWhatTheyPassAndStopAtTheFirstBubble)
{
    // A wall of bubbles in row 2 hides row 0 from every ray; the holes of row 1 stay unseen too.
    BoardGrid grid = fieldFrom({". . . . . . . . . . .", ". . . . . . . . . .", "1 1 1 1 1 1 1 1 1 1 1",
                                ". . . . . . . . . .", ". . . . . . . . . . ."});
    ShotReach::markReachableCells(grid, kOrigin);
    for (int column = 0; column < 11; ++column) {
        EXPECT_EQ(grid.at(PlateIdx{column, 0}).reachMark, -1) << column;
        EXPECT_EQ(grid.at(PlateIdx{column, 4}).reachMark, 1) << column;
    }
    EXPECT_EQ(grid.at(PlateIdx{5, 2}).reachMark, 1) << "the bubble a ray stops at is reached";
    EXPECT_EQ(grid.at(PlateIdx{5, 1}).reachMark, -1);
}

TEST(ShotReach, ReachableEmptyCellsLieBesideHangingBubbles)
{
    BoardGrid grid = fieldFrom({"1 1 1 1 1 1 1 1 1 1 1", ". . 1 . . . . . . .", ". . . . . . . . . . ."});
    SupportSearch support;
    support.markConnectedToTop(grid);
    const std::vector<PlateIdx> cells = ShotReach::reachableEmptyCells(grid, kOrigin, {-1, -1});
    EXPECT_TRUE(contains(cells, {1, 1}));
    EXPECT_TRUE(contains(cells, {2, 2}));
    EXPECT_FALSE(contains(cells, {6, 2})) << "nothing hangs beside it";
    for (const PlateIdx& cell : cells) {
        EXPECT_TRUE(grid.at(cell).isEmpty());
    }
    EXPECT_FALSE(contains(ShotReach::reachableEmptyCells(grid, kOrigin, {1, 1}), {1, 1})) << "not the walker's goal";

    // Bubbles down to the last row: the row below the used rows lies past the grid's end.
    BoardGrid full = fieldFrom({"1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1"});
    ASSERT_EQ(full.usedRows, full.rowCount);
    support.markConnectedToTop(full);
    const std::vector<PlateIdx> none = ShotReach::reachableEmptyCells(full, kOrigin, {-1, -1});
    EXPECT_EQ(none.size(), 11u) << "nothing found: the cells of row 0";
}

TEST(ShotReach, HittableBubblesHaveACrossedEmptyCellBeside)
{
    BoardGrid grid = fieldFrom({"1 1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 # 2 2 2 2", ". . . . . . . . . . .",
                                ". . . . . . . . . ."});
    const std::vector<PlateIdx> hit = ShotReach::findHittableBubbles(grid, kOrigin, false);
    EXPECT_FALSE(hit.empty());
    for (const PlateIdx& cell : hit) {
        EXPECT_EQ(cell.row, 1) << "the row below hides row 0";
        EXPECT_NE(cell, (PlateIdx{5, 1})) << "a bubble of no colour is no target";
    }
}

} // namespace
