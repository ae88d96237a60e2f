// What hangs and what falls: the rules of support on small fields, the row search against the
// cell-by-cell walk on random fields, and a field as deep as the board holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/FieldPicture.h"
#include "board/SupportSearch.h"

namespace {

using board_test::FieldShape;
using board_test::fieldFrom;

// Each cell's support state drawn as text: "+" hangs, "0" an empty cell the walk reached, "-" not.
std::vector<std::string> support(const BoardGrid& grid)
{
    std::vector<std::string> rows;
    for (int row = 0; row < grid.rowCount; ++row) {
        std::string line;
        for (int column = 0; column < grid.columnCount; ++column) {
            const int state = grid.visitState(grid.indexOf({column, row}));
            line += state == 1 ? '+' : (state == 0 ? '0' : '-');
        }
        rows.push_back(line);
    }
    return rows;
}

struct Case {
    const char* name;
    std::vector<std::string> field;
    FieldShape shape;
    std::vector<std::string> expected;
    int falling;
};

TEST(SupportSearch, WhatHangsAndWhatFalls)
{
    FieldShape five;
    five.columns = 5;
    FieldShape fromRowTwo = five;
    fromRowTwo.startLine = 2;
    // "." in the expected rows: a row the case does not look at. An odd row's last slot is never a
    // cell: it shows "-".
    const Case cases[] = {
        {"a group under the first row hangs, a lone bubble falls",
         {"1 . . . .", "1 . . .", ". . . 2 .", ". . . ."},
         five,
         {"+0---", "+0---", "00---", "-----"},
         1},
        {"the first shown row is the ceiling",
         {". . . . .", ". . . .", ". 3 . . 3", ". 3 . ."},
         fromRowTwo,
         {"-----", "-----", "0+00+", "0+00-"},
         0},
        {"a net hangs anywhere, and holds what it touches",
         {"1 . . . .", ". . . .", ". . n2 2 .", ". . . ."},
         five,
         {"+0---", ".", "-0++0", "."},
         0},
        {"a cloud hangs beside another bubble and holds it; clouds alone fall",
         {"1 . . . .", ". . k k", ". . . . .", ". k 2 ."},
         five,
         {"+0---", "0----", "-000-", "0++0-"},
         2},
        {"a strong volcano holds the two cells below it",
         {"1 . . . .", ". . . .", ". . V . .", ". . . .", ". 4 . . ."},
         five,
         {"+0---", "000--", "-0+0-", "0++0-", "0+00-"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardGrid grid = fieldFrom(c.field, c.shape);
        SupportSearch search;
        EXPECT_EQ(search.markConnectedToTop(grid), c.falling);
        const std::vector<std::string> states = support(grid);
        for (std::size_t row = 0; row < c.expected.size(); ++row) {
            if (c.expected[row] != ".") {
                EXPECT_EQ(states[row], c.expected[row]) << "row " << row;
            }
        }
        BoardGrid walked = fieldFrom(c.field, c.shape);
        EXPECT_EQ(search.markConnectedToTopByWalk(walked), c.falling);
        EXPECT_EQ(support(walked), states) << "the walk agrees";
    }
}

TEST(SupportSearch, TheRotatingBoardHoldsOnlyWhatLiesNearItsCentre)
{
    FieldShape rotating;
    rotating.mode = 6;
    // A line of bubbles from the centre at (0, 0) along the first row.
    BoardGrid grid = fieldFrom({"z 1 1 1 1 1 1 1 . . ."}, rotating);
    SupportSearch search;
    EXPECT_EQ(search.markConnectedToTop(grid), 2);
    EXPECT_EQ(grid.visitState(grid.indexOf({5, 0})), 1) << "5 pitches from the centre";
    EXPECT_EQ(grid.visitState(grid.indexOf({6, 0})), -1) << "6 pitches: it falls though it touches the others";
    EXPECT_EQ(search.fallingCells(grid), (std::vector<int>{6, 7}));
}

TEST(SupportSearch, GearRotatorsHoldTheEmptyCellsBesideThem)
{
    // With a gear rotator on the field the walk goes cell by cell: the empty cell (2, 2) beside the
    // supported rotator at (1, 2) hangs too, and holds the bubble below it.
    BoardGrid grid = fieldFrom({"1 . . . .", "1 . . .", "1 g . . .", ". . 2 ."}, {5});
    SupportSearch search;
    EXPECT_EQ(search.markConnectedToTop(grid), 0);
    EXPECT_EQ(grid.visitState(grid.indexOf({1, 2})), 1);
    EXPECT_EQ(grid.visitState(grid.indexOf({2, 2})), 1);
    // A rotator with nothing to hang from falls.
    BoardGrid alone = fieldFrom({"1 . . . .", ". . . .", ". . . g .", ". . . ."}, {5});
    EXPECT_EQ(search.markConnectedToTop(alone), 1);
}

TEST(SupportSearch, FallingCellsComeInTheOrderTheDropTakesThem)
{
    BoardGrid grid = fieldFrom({"1 . . . 2", ". . . .", "3 . 4 . 5", ". 6 . ."}, {5});
    SupportSearch search;
    EXPECT_EQ(search.markConnectedToTop(grid), 4);
    EXPECT_EQ(search.fallingCells(grid),
              (std::vector<int>{grid.indexOf({1, 3}), grid.indexOf({0, 2}), grid.indexOf({2, 2}), grid.indexOf({4, 2})}));
}

TEST(SupportSearch, TheRowSearchAgreesWithTheWalkOnRandomFields)
{
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    const char* tokens[] = {".", ".", ".", "1", "2", "3", "1", "2", "n1", "k", "v", "V", "c2", "o", "#"};
    for (int round = 0; round < 300; ++round) {
        FieldShape shape;
        shape.columns = 2 + static_cast<int>(next(15));
        shape.startLine = static_cast<int>(next(3));
        shape.mode = next(8) == 0 ? 6 : 0;
        std::vector<std::string> rows;
        const int height = shape.startLine + 1 + static_cast<int>(next(14));
        for (int row = 0; row < height; ++row) {
            std::string line;
            for (int column = 0; column < shape.columns; ++column) {
                line += std::string(column == 0 ? "" : " ") + tokens[next(sizeof tokens / sizeof tokens[0])];
            }
            rows.push_back(line);
        }
        if (shape.mode == 6) {
            rows[static_cast<std::size_t>(height / 2)].replace(0, 1, "z");
        }
        BoardGrid rowsFirst = fieldFrom(rows, shape);
        BoardGrid walked = fieldFrom(rows, shape);
        // A stale count of rows in use: the search must not lean on it.
        if (next(4) == 0) {
            rowsFirst.usedRows = walked.usedRows = static_cast<int>(next(static_cast<std::uint32_t>(height + 1)));
        }
        SupportSearch search;
        const int fallingRows = search.markConnectedToTop(rowsFirst);
        const int fallingWalk = search.markConnectedToTopByWalk(walked);
        ASSERT_EQ(fallingRows, fallingWalk) << "round " << round;
        ASSERT_EQ(support(rowsFirst), support(walked)) << "round " << round;
    }
}

TEST(SupportSearch, AFieldAsDeepAsTheBoardHoldsIsWalkedWithoutRecursion)
{
    // Two columns, 30,000 rows: one chain of bubbles from the first row down, and a gear rotator
    // at the bottom, so the walk goes cell by cell all the way.
    BoardGrid grid;
    grid.setUp({2, 30000, 0, 0, {720.0f, 1280.0f}, false});
    for (int row = 0; row < grid.rowCount - 1; ++row) {
        grid.setFacts(grid.indexOf({0, row}), BoardCell::plain(1));
    }
    grid.setFacts(grid.indexOf({0, grid.rowCount - 1}), board_test::cellFromToken("g"));
    grid.usedRows = grid.countUsedRows();
    SupportSearch search;
    EXPECT_EQ(search.markConnectedToTop(grid), 0);
    EXPECT_EQ(grid.visitState(grid.indexOf({0, grid.rowCount - 2})), 1);
    // Cut the chain near the top and free the rotator: everything below the cut falls.
    grid.setEmpty(grid.indexOf({0, 5}));
    grid.setEmpty(grid.indexOf({0, grid.rowCount - 2}));
    EXPECT_EQ(search.markConnectedToTop(grid), grid.rowCount - 1 - 6);
    EXPECT_EQ(static_cast<int>(search.fallingCells(grid).size()), grid.rowCount - 1 - 6);
}

} // namespace
