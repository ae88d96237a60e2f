/*
 * Checks how the editor's field turns cells into points and points back into cells. One setUp call
 * with columns, rows, start line and cell width fixes the layout that the other calls compute
 * from. Rows are counted from the top while y grows upward, and odd rows are shifted half a cell
 * right; the edge cases follow from these facts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editor/EditorFieldGeometry.h"

namespace {

// A 12-column field of 20 rows: cells 59.666 points wide, rows 51 points high.
EditorFieldGeometry field()
{
    EditorFieldGeometry geometry;
    // Taking 4 from 720 leaves a margin of 2 on either side, the 2.0f in the expected x values.
    // The row step of 51 is the whole part of 59.67 * 0.866 = 51.67.
    geometry.setUp(12, 20, 1, (720.0f - 4.0f) / 12.0f);
    return geometry;
}

TEST(EditorFieldGeometry, CellsStandFromTheBottomOfTheBoardWithOddRowsHalfACellRight)
{
    const EditorFieldGeometry geometry = field();
    const float w = geometry.cellWidth();
    ASSERT_EQ(geometry.rowStep(), 51);
    struct Case {
        PlateIdx cell;
        float x;
        float y;
    };
    // x is column * w + w / 2 + 2, plus w / 2 in odd rows, and y is w / 2 + (19 - row) * 51. For
    // {3, 5} that is 4 * 59.67 + 2 = 240.67 and 29.83 + 714 = 743.83.
    const Case cases[] = {
        {{0, 19}, w + 2.0f, w / 2.0f},                     // the last row sits half a cell up; odd rows
        {{0, 18}, w / 2.0f + 2.0f, w / 2.0f + 51.0f},      // start half a cell further right
        {{11, 0}, 11.0f * w + w / 2.0f + 2.0f, w / 2.0f + 19.0f * 51.0f},
        {{3, 5}, 3.0f * w + w + 2.0f, w / 2.0f + 14.0f * 51.0f},
    };
    for (const Case& c : cases) {
        const engine::Vec2 at = geometry.cellPosition(c.cell);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.cell.column << "," << c.cell.row;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.cell.column << "," << c.cell.row;
    }
}

TEST(EditorFieldGeometry, EveryCellCentreMapsBackToItsCell)
{
    const EditorFieldGeometry geometry = field();
    for (int row = 0; row < geometry.rows(); ++row) {
        for (int column = 0; column < geometry.columns(); ++column) {
            // The last cell of an odd row takes part too: mapping a point to a cell does not judge
            // whether the cell is usable.
            EXPECT_EQ(geometry.cellAtPosition(geometry.cellPosition({column, row})), (PlateIdx{column, row}));
        }
    }
}

TEST(EditorFieldGeometry, ARowsBandEndsExactlyHalfARowBelowItsCentre)
{
    // Cells 68 points wide: rows of 58 points, an even height, and every coordinate exact.
    EditorFieldGeometry geometry;
    geometry.setUp(10, 20, 0, 68.0f);
    ASSERT_EQ(geometry.rowStep(), 58);
    // With its centre at 34 + 9 * 58 = 556, row 10 covers y above 527 up to and including 585.
    // Just the row is compared, because the rows next to it are shifted and the same x falls on a
    // border between two cells there.
    const engine::Vec2 centre = geometry.cellPosition({4, 10});
    EXPECT_EQ(geometry.cellAtPosition({centre.x, centre.y + 29.0f}).row, 10);
    EXPECT_EQ(geometry.cellAtPosition({centre.x, centre.y - 28.9f}).row, 10);
    EXPECT_EQ(geometry.cellAtPosition({centre.x, centre.y - 29.0f}).row, 11) << "the point h/2 below belongs below";
    EXPECT_EQ(geometry.cellAtPosition({centre.x, centre.y + 29.5f}).row, 9);
}

TEST(EditorFieldGeometry, PointsUpToOneAndAHalfRowsAboveTheTopRowStayInRowZero)
{
    const EditorFieldGeometry geometry = field();
    const float h = static_cast<float>(geometry.rowStep());
    const engine::Vec2 top = geometry.cellPosition({2, 0});
    // The limit is 1.5 * 51 = 76.5 points above the centre: 71.4 is still row 0 and 81.6 is row
    // -1.
    EXPECT_EQ(geometry.cellAtPosition({top.x, top.y + 1.4f * h}).row, 0);
    EXPECT_EQ(geometry.cellAtPosition({top.x, top.y + 1.6f * h}).row, -1);
    // Out-of-field cells come back as they are: the callers test them.
    EXPECT_FALSE(geometry.isValidCell(geometry.cellAtPosition({top.x, top.y + 5.0f * h})));
    EXPECT_EQ(geometry.cellAtPosition({-100.0f, top.y}).column, -1);
}

TEST(EditorFieldGeometry, TheLastCellOfAnOddRowAndTheRowsAboveTheStartLineAreNoCells)
{
    const EditorFieldGeometry geometry = field();
    EXPECT_TRUE(geometry.inGrid({11, 3}));
    // The centre of this cell is at 12 * 59.67 + 2 = 718, which puts almost half of it beyond 720,
    // so an odd row ends one cell earlier.
    EXPECT_FALSE(geometry.isValidCell({11, 3}));
    EXPECT_TRUE(geometry.isValidCell({11, 4}));
    EXPECT_FALSE(geometry.isValidCell({0, 0})) << "row 0 lies above start line 1";
    // Neighbours as the play field counts them: odd row (c, r-1), (c+1, r-1) ... even (c-1, r-1) ...
    const NeighbourCells around = geometry.neighbourCells({5, 4});
    ASSERT_EQ(around.size(), 6);
    EXPECT_EQ(around[2], (PlateIdx{4, 3}));
    EXPECT_EQ(around[3], (PlateIdx{5, 3}));
}

TEST(EditorFieldGeometry, TheTopLineStandsAboveTheStartLine)
{
    EditorFieldGeometry geometry = field();
    const float scale = geometry.cellWidth() / 120.0f;
    const engine::Vec2 line = geometry.topLinePosition(scale);
    EXPECT_FLOAT_EQ(line.x, 30.0f + 360.0f);
    // scale * 60 is half a cell, so the line lies 3 points below the upper edge of row 1: 947.83 +
    // 29.83 - 3 = 974.67. Its x does not depend on the scale.
    EXPECT_FLOAT_EQ(line.y, geometry.cellPosition({0, 1}).y + scale * 60.0f - 3.0f);
}

} // namespace
