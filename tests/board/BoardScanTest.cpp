// The board scan after a shot: the colours still on the field, the goal counts, the volcano bases
// it adds and takes away, the win check of the clearing modes, and the two colour queries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardScan.h"
#include "board/ColorFlood.h"
#include "board/FieldPicture.h"

namespace {

using board_test::fieldFrom;

// Reads the set through nth() in index order. The expected lists are ascending, so comparing
// vectors also pins the order in which the set hands out its colours.
std::vector<int> members(const ColorSet& set)
{
    std::vector<int> list;
    for (int i = 0; i < set.size(); ++i) {
        list.push_back(set.nth(i));
    }
    return list;
}

TEST(BoardScan, CountsTheColoursAndGoalsOfTheRowsInUse)
{
    BoardGrid grid = fieldFrom({"1 y3:5 q6 e2 j . . . . . .", ". h4 t4 m7 . . . . . .", ". . . . . . . . . . .",
                                ". . . . . . . . . ."});
    // The flag goes on (5, 0), which the picture leaves empty: scan.hoppers has to come from a
    // cell's flags, not from its kind.
    grid.at(PlateIdx{5, 0}).flags |= BoardCell::Hopper;
    BoardScanResult scan;
    BoardScan::scan(grid, scan);
    EXPECT_EQ(grid.usedRows, 2);
    // 1 comes from the first cell, 3 and 5 from y3:5, 6 from q6, 2 from e2, 4 from h4 and t4, and
    // 7 from m7.
    EXPECT_EQ(members(scan.colors), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "second colours and specials too";
    EXPECT_EQ(scan.plainBubbles, 4) << "plain bubbles with the gem one, and the colour-swap bubble";
    EXPECT_EQ(scan.gems, 1);
    EXPECT_EQ(scan.goalBubbles, 1);
    EXPECT_EQ(scan.objectHeads, (std::vector<int>{grid.indexOf({1, 1})}));
    EXPECT_EQ(scan.countdowns, (std::vector<int>{grid.indexOf({3, 1})}));
    EXPECT_TRUE(scan.hoppers);
    EXPECT_FALSE(scan.topMovers);
    EXPECT_TRUE(grid.kindOnBoard[BubbleKind33]);
    EXPECT_FALSE(grid.kindOnBoard[BubbleKind44]);
}

TEST(BoardScan, StrongVolcanoesHoldTheirBasesAndBasesWithoutOneGo)
{
    // Row 1 is odd: the cells below (2, 1) are (2, 2) and (3, 2). The base at (7, 2) has lost its
    // volcano; the weak volcano at (5, 0) holds none.
    BoardGrid grid = fieldFrom({"1 1 1 1 1 v 1 1 1 1 1", "1 1 V 1 1 1 1 1 1 1", "1 1 . . 1 1 1 u 1 1 1",
                                ". . . . . . . . . ."});
    BoardScanResult scan;
    BoardScan::scan(grid, scan);
    std::vector<std::pair<int, int>> changes;
    for (const BoardScanResult::KindChange& change : scan.kindChanges) {
        changes.emplace_back(change.index, change.kind);
    }
    // The order matters in this comparison. The base to remove in column 7 is listed ahead of the
    // two to add in columns 2 and 3 of the same row, so the list does not follow cell order.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{grid.indexOf({7, 2}), BubbleEmpty},
                                                         {grid.indexOf({2, 2}), BubbleKind45},
                                                         {grid.indexOf({3, 2}), BubbleKind45}}));
    // Bases about to be added are not counted either. Until the caller applies kindChanges, this
    // flag matches neither the cells as they stand nor the field to come.
    EXPECT_FALSE(grid.kindOnBoard[BubbleKind45]) << "the base that went counts as empty";
    EXPECT_EQ(grid.at(PlateIdx{7, 2}).kind, BubbleKind45) << "the cells are the caller's to change";
}

TEST(BoardScan, TheClearingModesAreWonByWhatIsLeft)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int mode;
        int shotsLeft;
        bool won;
    };
    // Each mode looks at its own count: mode 2 is won with a plain bubble still there, and mode 3
    // with t2 left. Mode 5 is also won at zero shots, even though a goal bubble remains.
    const Case cases[] = {
        {"mode 0 with a plain bubble left", {"# 1 . . . . . . . . ."}, 0, 5, false},
        {"mode 0 with only obstacles left", {"# # . . . . . . . . ."}, 0, 5, true},
        {"mode 0 with a colour-swap bubble left", {"q2 . . . . . . . . . ."}, 0, 5, false},
        {"mode 2 with a gem left", {"j 1 . . . . . . . . ."}, 2, 5, false},
        {"mode 2 with the gems gone", {"1 1 . . . . . . . . ."}, 2, 5, true},
        {"mode 3 with an object head left", {"h2 1 . . . . . . . . ."}, 3, 5, false},
        {"mode 3 with the heads gone", {"t2 1 . . . . . . . . ."}, 3, 5, true},
        {"mode 5 with a goal bubble and shots left", {"e1 1 . . . . . . . . ."}, 5, 1, false},
        {"mode 5 with the last shot used", {"e1 1 . . . . . . . . ."}, 5, 0, true},
        {"mode 5 with the goal bubbles gone", {"1 1 . . . . . . . . ."}, 5, 4, true},
        {"modes 1, 4 and 7 are decided elsewhere", {". . . . . . . . . . ."}, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardGrid grid = fieldFrom(c.rows);
        BoardScanResult scan;
        BoardScan::scan(grid, scan);
        EXPECT_EQ(BoardScan::clearingModeWon(scan, {c.mode, c.shotsLeft, false}), c.won);
    }
}

TEST(BoardScan, TheTurningBoardIsWonWhenNothingTouchesItsPivot)
{
    BoardGrid held = fieldFrom({". . . . . . . . . . .", ". . . . z 1 . . . .", ". . . . . . . . . . ."});
    EXPECT_FALSE(BoardScan::centreIsFree(held, held.centreCell));
    // The two bubbles sit in far corners, so a field that still holds bubbles is won as long as
    // none is next to the pivot at (4, 1).
    BoardGrid free = fieldFrom({"1 . . . . . . . . . .", ". . . . z . . . . .", ". . . . . . . . . . 1"});
    EXPECT_TRUE(BoardScan::centreIsFree(free, free.centreCell));
    // At the field's edge the cells beyond it count as empty; without a pivot nothing is free.
    BoardGrid edge = fieldFrom({"z . . . . . . . . . .", ". . . . . . . . . ."});
    EXPECT_TRUE(BoardScan::centreIsFree(edge, edge.centreCell));
    EXPECT_FALSE(BoardScan::centreIsFree(edge, {-1, -1}));
}

TEST(BoardScan, MajorityColourCountsColouredCellsAndTheLowerColourWinsATie)
{
    // The cells drawn as 9 have no colour to count: in the third case three of them lose to the
    // single 5.
    const BoardGrid grid = fieldFrom({"3 3 2 2 9 9 9 . # 5 .", ". . . . . . . . . ."});
    struct Case {
        std::vector<PlateIdx> cells;
        int colour;
    };
    // Two 3s against one 2 give 3; two against two give the lower, 2. Cells outside the field
    // (column -1, row 40, column 11) are skipped, and with nothing coloured among the cells, or no
    // cells, the answer is 0.
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {2, 0}}, 3},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 2},
        {{{4, 0}, {5, 0}, {6, 0}, {9, 0}}, 5},
        {{{7, 0}, {8, 0}, {4, 0}}, 0},
        {{{-1, 0}, {0, 40}, {11, 0}}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardScan::majorityColor(grid, c.cells), c.colour);
    }
}

TEST(BoardScan, ColourGroupsAreCountedOncePerGroup)
{
    struct Case {
        std::vector<std::string> rows;
        int groups;
    };
    // Groups are counted, not colours: three separate 1s make three groups, while twelve connected
    // 1s make one. Obstacles make none.
    const Case cases[] = {
        {{"1 1 2 2 3 3 . . . . .", ". . . . . . . . . ."}, 3},
        {{"1 . 1 . 1 . . . . . .", ". . . . . . . . . ."}, 3},
        {{"1 1 1 1 1 1 1 1 1 1 1", "1 . . . . . . . . ."}, 1},
        {{"# # . . . . . . . . .", ". . . . . . . . . ."}, 0},
    };
    // One flood serves all the cases, so anything it kept from one field would show in the next
    // count.
    ColorFlood flood;
    for (const Case& c : cases) {
        BoardGrid grid = fieldFrom(c.rows);
        EXPECT_EQ(BoardScan::countColorGroups(grid, flood), c.groups) << c.rows[0];
        // The count must leave no touched cells behind on the grid.
        EXPECT_TRUE(grid.touchedCells().empty());
    }
}

} // namespace
