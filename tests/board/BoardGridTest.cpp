// The field's geometry as tables: sizes by columns, the vertical shift, cells and positions both
// ways in every mode, neighbours at every edge, and the rotating board's turn.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/BoardGrid.h"
#include "board/FieldPicture.h"
#include "board/SupportSearch.h"

namespace {

using board_test::FieldShape;
using board_test::fieldFrom;

// Builds a field with no bubbles, 720 wide and 1280 or 1440 high. The tests then set fields such
// as usedRows or boardAngle directly, without placing bubbles to get there.
BoardGrid emptyField(int columns, int rows, int startLine = 0, int mode = 0, bool tall = false)
{
    BoardGrid grid;
    grid.setUp({columns, rows, startLine, mode, {720.0f, tall ? 1440.0f : 1280.0f}, tall});
    return grid;
}

TEST(BoardGrid, SizesFollowTheColumnCount)
{
    // The expected numbers hang together: the pitch is 716 / columns, the scale is pitch / 120,
    // and the row step is the pitch times 0.866 with the fraction dropped. For 11 columns that is
    // 65.09, 0.5424 and 56 (from 56.37).
    struct Case {
        int columns;
        float pitch;
        int rowStep;
        float scale;
        int shownRows;
        int shownRowsTall;
    };
    for (const Case& c : {Case{10, 71.6f, 62, 0.59667f, 9, 10}, Case{11, 65.090909f, 56, 0.54242f, 11, 12},
                          Case{12, 59.666667f, 51, 0.49722f, 11, 12}}) {
        SCOPED_TRACE(c.columns);
        const BoardGrid grid = emptyField(c.columns, 20, 2);
        EXPECT_NEAR(grid.cellPitch, c.pitch, 1e-4f);
        EXPECT_EQ(grid.rowStep, c.rowStep);
        EXPECT_NEAR(grid.bubbleScale, c.scale, 1e-5f);
        EXPECT_EQ(grid.visibleRowLimit, c.shownRows + 2);
        EXPECT_EQ(emptyField(c.columns, 20, 0, 0, true).visibleRowLimit, c.shownRowsTall);
    }
}

TEST(BoardGrid, TheFieldShiftsByTheRowsInUse)
{
    struct Case {
        int mode;
        int rowsPastLimit; // usedRows - visibleRowLimit
        int rowsUp;        // how many rows higher than at the limit
    };
    // Past the limit, the field rises by one row step per extra row in all three modes tried.
    // Below the limit, mode 0 stays put, while mode 1 sinks by up to 5 rows: 8 rows short still
    // gives -5.
    for (const Case& c : {Case{0, 3, 3}, Case{0, 0, 0}, Case{0, -4, 0}, Case{1, -8, -5}, Case{1, -2, -2},
                          Case{1, 0, 0}, Case{1, 2, 2}, Case{6, 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", " << c.rowsPastLimit);
        BoardGrid grid = emptyField(11, 40, 0, c.mode);
        // With the rows in use exactly at the limit the shift is zero, so this position is the
        // baseline. Three rows more must then read 3 * 56 = 168 higher, as y grows upwards.
        grid.usedRows = grid.visibleRowLimit;
        const float atLimit = grid.cellPositionUnrotated({3, 4}).y;
        grid.usedRows = grid.visibleRowLimit + c.rowsPastLimit;
        EXPECT_FLOAT_EQ(grid.cellPositionUnrotated({3, 4}).y - atLimit, static_cast<float>(c.rowsUp * grid.rowStep));
    }
}

TEST(BoardGrid, PositionsOfCells)
{
    const BoardGrid grid = emptyField(11, 14, 1);
    const float pitch = grid.cellPitch;
    // Row 1 (the first shown, odd) starts half a cell further right than row 2.
    EXPECT_EQ(grid.cellPositionUnrotated({0, 1}), engine::Vec2(2.0f + pitch, 1280.0f - 75.0f - pitch / 2.0f));
    EXPECT_EQ(grid.cellPositionUnrotated({2, 2}), engine::Vec2(2.0f + pitch / 2.0f + 2.0f * pitch,
                                                               1280.0f - 75.0f - pitch / 2.0f - static_cast<float>(grid.rowStep)));
    // 60 times the scale is half a pitch, about 32.5, so the line lies about 29.5 above the
    // centres of the first shown row. In mode 6 it is a fixed point instead.
    EXPECT_EQ(grid.topLinePosition(),
              engine::Vec2(390.0f, grid.cellPosition({0, 1}).y + 60.0f * grid.bubbleScale - 3.0f));
    EXPECT_EQ(emptyField(11, 14, 1, 6).topLinePosition(), engine::Vec2(360.0f, 5500.0f));
}

TEST(BoardGrid, EveryValidCellMapsBackToItselfInEveryMode)
{
    struct Case {
        int mode;
        int usedRows;
        float angle;
    };
    // The angles include a negative one and two near or beyond a full turn, so the mapping may not
    // rely on an angle between 0 and 360. In mode 6 the board turns about centreCell.
    const Case cases[] = {{0, 5, 0.0f},     {0, 30, 0.0f},   {1, 4, 0.0f},     {1, 20, 0.0f},  {6, 9, 0.0f},
                          {6, 9, 17.0f},    {6, 9, 45.0f},   {6, 9, 90.0f},    {6, 9, 180.0f}, {6, 9, -123.5f},
                          {6, 9, 359.0f},   {6, 9, 720.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " angle " << c.angle);
        BoardGrid grid = emptyField(11, 24, 2, c.mode);
        grid.usedRows = c.usedRows;
        grid.centreCell = {5, 9};
        grid.boardAngle = c.angle;
        for (int row = 0; row < grid.rowCount; ++row) {
            for (int column = 0; column < grid.columnCount; ++column) {
                const PlateIdx cell{column, row};
                // Rows above the start line and the last slot of odd rows are not valid cells, so
                // no round trip is asked of them.
                if (grid.isValidCell(cell)) {
                    ASSERT_EQ(grid.cellAtPosition(grid.cellPosition(cell)), cell) << column << "," << row;
                }
            }
        }
    }
}

// The mapping keeps what it worked out between queries: each field it reads, changed on the
// same grid, must show in the next query as in a locator made afresh.
TEST(BoardGrid, AChangedFieldShowsInTheVeryNextMapping)
{
    BoardGrid grid = emptyField(11, 40, 0, BoardGrid::kRotatingMode);
    grid.usedRows = 9;
    grid.centreCell = {5, 9};
    // The changes pile up on one grid, so their order matters. The angle of -0.0 follows 30, for
    // instance, and so checks the return to an unturned board.
    const std::vector<void (*)(BoardGrid&)> changes = {
        [](BoardGrid& g) { g.boardAngle = 30.0f; },
        [](BoardGrid& g) { g.boardAngle = -0.0f; },
        [](BoardGrid& g) { g.centreCell = {4, 12}; },
        [](BoardGrid& g) { g.usedRows = 25; },
        [](BoardGrid& g) { g.visibleRowLimit += 3; },
        [](BoardGrid& g) { g.startLine = 2; },
        [](BoardGrid& g) { g.visibleSize.height = 1440.0f; },
        [](BoardGrid& g) { g.cellPitch *= 0.9f; },
        [](BoardGrid& g) { g.rowStep += 4; },
        [](BoardGrid& g) { g.mode = BoardGrid::kPathMode; },
        [](BoardGrid& g) { g.usedRows = 3; },
        [](BoardGrid& g) { g.mode = BoardGrid::kRotatingMode; },
    };
    for (std::size_t change = 0; change < changes.size(); ++change) {
        SCOPED_TRACE(::testing::Message() << "change " << change);
        // The old state is asked for first, so that a stale answer would be the one kept.
        ASSERT_EQ(grid.cellAtPosition({300.0f, 900.0f}), BoardGrid::Locator(grid).cellAt({300.0f, 900.0f}));
        changes[change](grid);
        // The sweep reaches past the field on all sides, so answers for points outside it are
        // compared as well.
        for (float y = -200.0f; y < 1500.0f; y += 37.0f) {
            for (float x = -20.0f; x < 740.0f; x += 29.0f) {
                ASSERT_EQ(grid.cellAtPosition({x, y}), BoardGrid::Locator(grid).cellAt({x, y})) << x << "," << y;
                // Only changes 9 and 10, counted from 0, leave the grid outside the rotating mode,
                // so the unrotated query is compared after those two alone.
                if (grid.mode != BoardGrid::kRotatingMode) {
                    ASSERT_EQ(grid.cellAtPositionUnrotated({x, y}), BoardGrid::Locator(grid).cellAtUnrotated({x, y}));
                }
            }
        }
    }
}

// The rotating board turns a point back by a rotation of its offset from the pivot; the same
// turn taken through the point's polar angle and distance lands on the same cell, wherever the
// point is not within rounding of a cell's edge.
TEST(BoardGrid, TheTurnedBoardMapsAsThePolarTurnDoes)
{
    const float angles[] = {0.0f, 7.5f, 33.0f, 90.0f, 181.0f, -45.0f, 719.0f};
    for (const float angle : angles) {
        SCOPED_TRACE(::testing::Message() << "angle " << angle);
        BoardGrid grid = emptyField(11, 100, 0, BoardGrid::kRotatingMode);
        grid.usedRows = 60;
        grid.centreCell = {5, 50};
        grid.boardAngle = angle;
        const engine::Vec2 pivot = grid.cellPositionUnrotated(grid.centreCell);
        int compared = 0;
        for (float y = -3000.0f; y < 1500.0f; y += 13.7f) {
            for (float x = 0.0f; x < 720.0f; x += 11.3f) {
                // The point's polar angle about the pivot, less the board's angle, gives its
                // direction on the unturned board. The distance is unchanged by a turn, so the two
                // together give the point turned back.
                const float turn = std::atan2(y - pivot.y, x - pivot.x) - angle / 360.0f * 2.0f * 3.1415925f;
                const double dx = x - pivot.x;
                const double dy = y - pivot.y;
                const auto distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
                const engine::Vec2 back{pivot.x + std::cos(turn) * distance, pivot.y + std::sin(turn) * distance};
                // Points within a thousandth of a pixel of a band's edge may fall either way.
                const BoardGrid::Locator plain(grid);
                // The four corners of a tiny square around the point are looked up. If one lands
                // in another cell, rounding alone could decide the answer, and the point is left
                // out.
                bool nearEdge = false;
                for (const float dxEdge : {-1e-3f, 1e-3f}) {
                    for (const float dyEdge : {-1e-3f, 1e-3f}) {
                        nearEdge = nearEdge || plain.cellAtUnrotated({back.x + dxEdge, back.y + dyEdge}) !=
                                                   plain.cellAtUnrotated(back);
                    }
                }
                if (!nearEdge) {
                    ASSERT_EQ(grid.cellAtPosition({x, y}), grid.cellAtPositionUnrotated(back)) << x << "," << y;
                    ++compared;
                }
            }
        }
        // The sweep has about 329 * 64 = 21056 points, so no more than about one in twenty may be
        // skipped as too near an edge. Without this bound, a test that skipped nearly everything
        // would still pass.
        EXPECT_GT(compared, 20000);
    }
}

TEST(BoardGrid, PointsOutsideTheFieldMapToInvalidCells)
{
    const BoardGrid grid = emptyField(11, 14, 2);
    const engine::Vec2 firstShown = grid.cellPosition({0, 2});
    const float pitch = grid.cellPitch;
    struct Case {
        const char* where;
        engine::Vec2 point;
    };
    // The field spans x = 2 to 718, so 1 and 719 lie just outside. The last two points matter
    // because converting NaN, or a float beyond the range of int, to int is undefined in C++; the
    // mapping must still give an invalid cell for them.
    for (const Case& c : {Case{"just above the first shown row", {firstShown.x, firstShown.y + pitch / 2.0f + 1.0f}},
                          Case{"above row 0", {firstShown.x, firstShown.y + 3.0f * grid.rowStep}},
                          Case{"left of column 0", {1.0f, firstShown.y}},
                          Case{"right of the even row's end", {719.0f, firstShown.y}},
                          Case{"right of the odd row's end", {719.0f, grid.cellPosition({0, 3}).y}},
                          Case{"left of the odd row's start", {1.0f, grid.cellPosition({0, 3}).y}},
                          Case{"far away", {-1.0e12f, 1.0e12f}}, Case{"not a number", {std::nanf(""), 5.0f}}}) {
        const PlateIdx cell = grid.cellAtPosition(c.point);
        EXPECT_FALSE(grid.isValidCell(cell)) << c.where << ": " << cell.column << "," << cell.row;
    }
    // The row band reaches half a pitch above a centre.
    EXPECT_EQ(grid.cellAtPosition({firstShown.x, firstShown.y + pitch / 2.0f - 1.0f}), (PlateIdx{0, 2}));
}

TEST(BoardGrid, TheHalfCellAtEitherEndOfAnOddRowAnswersForTheEndCell)
{
    const BoardGrid grid = emptyField(11, 14, 2);
    const float y = grid.cellPosition({0, 3}).y;
    // The field runs from x = 2 to 2 + 11 pitches; an odd row's cells from half a pitch in.
    const float fieldRight = 2.0f + 11.0f * grid.cellPitch;
    struct Case {
        const char* where;
        float x;
        PlateIdx cell;
    };
    // With a pitch of 65.09, the first cell of an odd row begins at about 34.5, so x = 20 lies in
    // the half cell before it and still answers column 0. On the right, 698 lies past the end of
    // column 9 at about 685.5 and still answers 9.
    for (const Case& c : {Case{"the field's left edge", 2.5f, {0, 3}}, Case{"the left half cell", 20.0f, {0, 3}},
                          Case{"the first cell", 40.0f, {0, 3}}, Case{"the last cell", fieldRight - 40.0f, {9, 3}},
                          Case{"the right half cell", fieldRight - 20.0f, {9, 3}},
                          Case{"the field's right edge", fieldRight - 0.5f, {9, 3}}}) {
        EXPECT_EQ(grid.cellAtPosition({c.x, y}), c.cell) << c.where;
    }
    // An even row has no half cells: its end cells reach the field's edges.
    EXPECT_EQ(grid.cellAtPosition({2.5f, grid.cellPosition({0, 2}).y}), (PlateIdx{0, 2}));
    EXPECT_EQ(grid.cellAtPosition({fieldRight - 0.5f, grid.cellPosition({0, 2}).y}), (PlateIdx{10, 2}));
}

TEST(BoardGrid, NeighboursInTheirOrderAtEveryEdge)
{
    // 11 columns, rows 2..7 shown: the odd rows hold columns 0..9.
    const BoardGrid grid = emptyField(11, 8, 2);
    struct Case {
        PlateIdx cell;
        std::vector<PlateIdx> neighbours;
    };
    // The order is left, right, upper left, upper right, lower left, lower right, with invalid
    // cells dropped. In even rows the slanted neighbours are at column - 1 and column; in odd rows
    // at column and column + 1.
    const Case cases[] = {
        {{5, 4}, {{4, 4}, {6, 4}, {4, 3}, {5, 3}, {4, 5}, {5, 5}}},
        {{5, 5}, {{4, 5}, {6, 5}, {5, 4}, {6, 4}, {5, 6}, {6, 6}}},
        {{0, 4}, {{1, 4}, {0, 3}, {0, 5}}},
        {{10, 4}, {{9, 4}, {9, 3}, {9, 5}}},
        {{9, 5}, {{8, 5}, {9, 4}, {10, 4}, {9, 6}, {10, 6}}},
        {{0, 3}, {{1, 3}, {0, 2}, {1, 2}, {0, 4}, {1, 4}}},
        {{4, 2}, {{3, 2}, {5, 2}, {3, 3}, {4, 3}}},   // the first shown row: nothing above
        {{3, 7}, {{2, 7}, {4, 7}, {3, 6}, {4, 6}}},   // the last row: nothing below
        {{10, 3}, {{9, 3}, {10, 2}, {10, 4}}},        // an odd row's last slot itself is never valid
    };
    for (const Case& c : cases) {
        const NeighbourCells around = grid.neighbourCells(c.cell);
        // The sizes must match before the loop, or the index could run past the expected list.
        ASSERT_EQ(around.size(), static_cast<int>(c.neighbours.size())) << c.cell.column << "," << c.cell.row;
        for (int i = 0; i < around.size(); ++i) {
            EXPECT_EQ(around[i], c.neighbours[static_cast<std::size_t>(i)]) << c.cell.column << "," << c.cell.row;
        }
    }
    EXPECT_FALSE(grid.isValidCell({10, 3}));
    EXPECT_TRUE(grid.isValidCell({10, 4}));
    EXPECT_FALSE(grid.isValidCell({3, 1}));
}

TEST(BoardGrid, UsedRowsEndAtTheLowestCellThatIsNeitherEmptyNorOpenSpace)
{
    // The count is the index of the lowest occupied row plus one, and 0 when there is none. In the
    // third field the two rows of open space at the bottom add nothing, so the answer is 1.
    EXPECT_EQ(fieldFrom({". . .", ". . .", ". . ."}, {3}).countUsedRows(), 0);
    EXPECT_EQ(fieldFrom({"1 . .", ". 2 .", ". . ."}, {3}).countUsedRows(), 2);
    EXPECT_EQ(fieldFrom({"1 . .", ". . .", "o . o", ". o ."}, {3}).countUsedRows(), 1);
    const BoardGrid grid = fieldFrom({". 4 .", "4 . #", ". 4 ."}, {3});
    // First means lowest here: three rows hold a 4, and the one in row 2 is returned. The # sits
    // in the last slot of an odd row, which is no valid cell, yet it is found. A kind that is
    // absent gives {-1, -1}.
    EXPECT_EQ(grid.firstCellOfKind(BubbleKind2), (PlateIdx{2, 1}));
    EXPECT_EQ(grid.firstCellOfKind(BubbleColored), (PlateIdx{1, 2}));
    EXPECT_EQ(grid.firstCellOfKind(BubbleKind38), (PlateIdx{-1, -1}));
    EXPECT_TRUE(grid.kindOnBoard[BubbleKind2]);
    EXPECT_FALSE(grid.kindOnBoard[BubbleKind38]);
}

TEST(BoardGrid, TheRotatingBoardEasesTowardsItsTurn)
{
    BoardGrid grid = emptyField(11, 20, 0, 6);
    grid.boardTurnLeft = 60.0f;
    const float total = grid.boardAngle + grid.boardTurnLeft;
    int frames = 0;
    // turnBoard returns true while the board still moves. Each call shifts part of the turn from
    // boardTurnLeft into boardAngle, so their sum must stay the same, or the board would settle at
    // a wrong angle.
    while (grid.turnBoard(1.0f / 60.0f)) {
        ++frames;
        EXPECT_NEAR(grid.boardAngle + grid.boardTurnLeft, total, 1e-4f);
    }
    // The easing stops within one degree of the goal and leaves the rest in boardTurnLeft. More
    // than 60 frames at 1/60 second means that a turn of 60 degrees takes over a second.
    EXPECT_LE(std::fabs(grid.boardTurnLeft), 1.0f);
    EXPECT_GT(frames, 60);
    const float settled = grid.boardAngle;
    grid.boardTurnLeft = 1.0f;
    EXPECT_FALSE(grid.turnBoard(1.0f / 60.0f)) << "a turn of a degree or less does not move";
    EXPECT_EQ(grid.boardAngle, settled);
    BoardGrid still = emptyField(11, 20, 0, 0);
    still.boardTurnLeft = 60.0f;
    EXPECT_FALSE(still.turnBoard(1.0f / 60.0f)) << "only the rotating board turns";
}

TEST(BoardGrid, SpinnersShieldAlongTheLinesTheyPointAlong)
{
    // The spinner in the middle of an even row, and a cell one or two steps from it on each line.
    struct Case {
        int direction;
        PlateIdx cell;
        bool shielded;
    };
    // A direction and its opposite name the same line, and cells on both sides of the spinner are
    // shielded: at 60 degrees {4, 3} lies up left, and {6, 6} two steps down right. The column
    // shifts by half a cell per row, so two steps along a slant change it by one.
    const Case cases[] = {
        {0, {3, 4}, true},    {180, {7, 4}, true},  {0, {6, 4}, true},   {90, {6, 4}, false},
        {60, {4, 3}, true},   {240, {4, 2}, true},  {240, {5, 5}, true}, {60, {6, 6}, true},
        {120, {5, 3}, true},  {300, {6, 2}, true},  {120, {4, 5}, true}, {0, {4, 3}, false},
        {0, {2, 4}, false}, // three steps away
    };
    for (const Case& c : cases) {
        BoardGrid grid = emptyField(11, 9);
        BoardCell spinner = board_test::cellFromToken("s" + std::to_string(c.direction));
        grid.setFacts(grid.indexOf({5, 4}), spinner);
        // The scan comes after the spinner is placed, so that the grid's record of kinds includes
        // it before isShielded is asked.
        grid.scanKinds();
        EXPECT_EQ(grid.isShielded(c.cell), c.shielded) << c.direction << " at " << c.cell.column << "," << c.cell.row;
    }
    EXPECT_FALSE(emptyField(11, 9).isShielded({4, 4})) << "no spinner on the field";
}

TEST(BoardGrid, MarksAreKeptAndClearedTogether)
{
    BoardGrid grid = emptyField(11, 5);
    grid.mark(3, 2.0f, 1);
    grid.mark(7, 0.5f, 5);
    grid.setTag(7, 4);
    // Cell 7 was both marked and tagged but is listed once, so the list holds two cells, not
    // three.
    EXPECT_EQ(grid.touchedCells().size(), 2u);
    // Only marks with exactly this delay go: cell 3 was marked with 2.0 and is cleared, while cell
    // 7, marked with 0.5, keeps its mark and its changed tag.
    grid.clearMarksWithDelay(2.0f);
    EXPECT_FALSE(grid.at(3).isMarked());
    EXPECT_TRUE(grid.at(7).isMarked());
    EXPECT_TRUE(grid.tagChanged(7));
    grid.clearMarks();
    for (int index = 0; index < grid.cellCount(); ++index) {
        ASSERT_FALSE(grid.at(index).isMarked());
        ASSERT_EQ(grid.at(index).markType, 0);
    }
    EXPECT_TRUE(grid.touchedCells().empty());
    EXPECT_EQ(grid.at(7).tag, 4) << "a tag is the node's; clearing marks leaves it";
}

TEST(BoardGrid, AppendedRowsAreEmptyAndKeepTheShape)
{
    BoardGrid grid = fieldFrom({"1 2 3", "3 2"}, {3});
    grid.appendRows(2);
    EXPECT_EQ(grid.rowCount, 4);
    EXPECT_EQ(grid.at(PlateIdx{1, 1}).kind, BubbleColored);
    EXPECT_TRUE(grid.at(PlateIdx{2, 3}).isEmpty());
    // Column 2 of row 3 is the spare slot of an odd row in a field of 3 columns. Even there the
    // new cell is empty and carries Landing.
    EXPECT_TRUE(grid.at(PlateIdx{2, 3}).has(BoardCell::Landing));
    // A row mask has one bit per column, so 0b111 is a full row of three. Odd rows hold one cell
    // fewer, hence 0b11 for row 1.
    EXPECT_EQ(grid.nonEmptyRow(0), 0b111u);
    EXPECT_EQ(grid.nonEmptyRow(3), 0u);
    EXPECT_EQ(grid.validRow(1), 0b11u);
}

TEST(BoardGrid, RowsAppendedAfterASupportSearchKeepItsStatesAndStartUnvisited)
{
    // The search keeps its states in row masks; the new rows have none to read.
    BoardGrid grid = fieldFrom({"1 2 3", "3 2", "1 0 0"}, {3});
    SupportSearch search;
    search.markConnectedToTop(grid);
    // Forty more rows on a field of three make the row masks grow well beyond their old size,
    // while the states already stored must stay with their rows.
    grid.appendRows(40);
    EXPECT_EQ(grid.rowCount, 43);
    // The bubble at {0, 2} hangs from the top through {0, 1}, so the search reached it and its
    // state is 1. A cell in the last new row reads -1, the state of one not yet visited.
    EXPECT_EQ(grid.visitState(grid.indexOf({0, 2})), 1);
    EXPECT_EQ(grid.visitState(grid.indexOf({1, 42})), -1);
}

} // namespace
