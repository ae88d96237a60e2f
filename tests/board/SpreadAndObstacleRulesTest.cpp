// Where the spreading cells and the multi-stage obstacles reach on the field's model: the ice frog's
// and the octopus's jump, new bubbles beside a monster head, paint, renew and crystal areas; chain
// links, bamboo, ropes, lonely nets and clouds, and what a flying shot breaks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "board/EffectFieldSupport.h"
#include "board/ObstacleRules.h"
#include "board/SpreadRules.h"

namespace {

using board_test::Draws;
using board_test::effectField;
using board_test::columns;
using board_test::FieldShape;

// Shifted rows decide who touches whom: an odd row has one cell fewer and sits half a cell to the
// right, so the frog at (2,1) touches columns 2 and 3 of rows 0 and 2.
TEST(SpreadRules, ACreatureJumpsToTheFirstFreeNeighbourFromItsRandomStart)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        // May exceed the number of neighbours. With six of them, 7 wraps to index 1, which is
        // (3,1).
        int start;
        PlateIdx expected;
    };
    // The frog sits at (2,1); its neighbours in order: (1,1) (3,1) (2,0) (3,0) (2,2) (3,2).
    const Case cases[] = {
        {"from the start index", {"1 1 1 1 1 1", "1 1 frog1 1 1", "1 1 1 1 1 1"}, 2, {2, 0}},
        {"the start wraps round", {"1 1 1 1 1 1", "1 1 frog1 1 1", "1 1 1 1 1 1"}, 7, {3, 1}},
        {"a cell with the ice it leaves comes second", {"1 1 1 1 1 1", "1 ice1 frog1 1 1", "1 1 1 1 1 1"}, 0, {3, 1}},
        {"only iced cells left: onto one of them",
         {"1 1 ice1 ice1 1 1", "1 ice1 frog1 ice1 1", "1 1 ice1 ice1 1 1"},
         0,
         {1, 1}},
        {"only empty cells, other creatures and fixed cells: it stays",
         {"1 1 . g 1 1", "1 frog1 frog1 . 1", "1 1 . g 1 1"},
         0,
         {-1, -1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const BoardGrid grid = effectField(test.rows, columns(6));
        const int target = SpreadRules::jumpTarget(grid, {2, 1}, BoardCell::IceFrog, BoardCell::NeighbourCover, test.start);
        // A negative target means there is no cell to jump to, so it is mapped to {-1, -1} here
        // and never passed to cellOf.
        EXPECT_EQ(target < 0 ? (PlateIdx{-1, -1}) : grid.cellOf(target), test.expected);
    }
}

TEST(SpreadRules, NewBubblesGoToEmptyCellsBesideBubblesInARandomOrder)
{
    const BoardGrid grid = effectField({"1 1 . . . .", "1 . . . .", ". . . . . ."}, columns(6));
    // Found rows from the bottom: (0,2), (1,2), (1,1), (2,0); each goes in at a draw modulo the
    // list's length, the first one without a draw.
    Draws draws({0, 0, 2});
    // Passed by reference so that the draws are counted in this object; a copy would leave
    // draws.count untouched.
    const std::vector<PlateIdx> cells = SpreadRules::spawnCandidates(grid, grid.usedRows, 0, false, std::ref(draws));
    // The list grows as (0,2); then (1,2) goes in at 0, (1,1) at 0, and (2,0) at 2 % 3 = 2. A draw
    // modulo the length never points past the last entry, so the first cell found stays last.
    EXPECT_EQ(cells, (std::vector<PlateIdx>{{1, 1}, {1, 2}, {2, 0}, {0, 2}}));
    EXPECT_EQ(draws.count, 3);
}

TEST(SpreadRules, PaintAndCrystalAreasAreTwoStepsAndTwoRingsAroundTheCell)
{
    // Five rows of six columns are just enough to hold both rings around (2,2), so no count below
    // is cut by an edge.
    const BoardGrid grid = effectField({"1 1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1 1"}, columns(6));
    const std::vector<PlateIdx> paint = SpreadRules::cellsWithinTwo(grid, {2, 2});
    // Row 2 gives 5 cells, rows 1 and 3 give 4 each, rows 0 and 4 give 3 each: 5 + 8 + 6 = 19, the
    // centre included.
    EXPECT_EQ(paint.size(), 19u);
    EXPECT_TRUE(std::is_sorted(paint.begin(), paint.end(), [](const PlateIdx& a, const PlateIdx& b) {
        return std::tie(a.column, a.row) < std::tie(b.column, b.row);
    }));
    int rings[3] = {0, 0, 0};
    // The ring number is the distance from the centre and serves as the index here, with 0 for the
    // centre cell itself.
    for (const auto& [cell, ring] : SpreadRules::crystalRings(grid, {2, 2})) {
        ++rings[ring];
    }
    EXPECT_EQ(rings[0], 1);
    EXPECT_EQ(rings[1], 6);
    EXPECT_EQ(rings[2], 12);
}

TEST(ObstacleRules, AnAnchorReleasesTheLinksInItsDirectionsUpToTheFirstGap)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        PlateIdx anchor;
        bool second;
        // Each released cell with its step count from the anchor. The count restarts at 1 for each
        // direction, and the order of the list is compared too: in the last case the right side
        // comes before the left.
        std::vector<std::pair<PlateIdx, int>> expected;
    };
    const Case cases[] = {
        {"44 releases only to the right", {"link16:1 chain44:1 link16:2 link35:3 1 1"}, {1, 0}, false, {{{2, 0}, 1}, {{3, 0}, 2}}},
        {"47 releases only to the left", {"link16:1 link38:1 chain47:2 link16:3 1 1"}, {2, 0}, false, {{{1, 0}, 1}, {{0, 0}, 2}}},
        {"a gap ends the release even when more links follow",
         {"chain19:1 link16:2 1 link16:3 1 1"},
         {0, 0},
         false,
         {{{1, 0}, 1}}},
        {"a horizontal walk takes no diagonal link", {"chain44:1 link17:2 link16:1 1 1 1"}, {0, 0}, false, {}},
        {"20 releases up-left and down-right",
         {"1 link17:1 1 1 1 1", "1 chain20:2 1 1 1", "1 1 link36:3 1 1 1"},
         {1, 1},
         false,
         {{{1, 0}, 1}, {{2, 2}, 1}}},
        {"the second layer takes any link from 211 along the row, diagonal codes too",
         {"linkB215:1 chainB210:1 linkB222:2 linkB211:2 1 1"},
         {1, 0},
         true,
         {{{2, 0}, 1}, {{3, 0}, 2}, {{0, 0}, 1}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const BoardGrid grid = effectField(test.rows, columns(6));
        const BoardCell& anchor = grid.at(test.anchor);
        // A cell carries a separate code for each chain layer, so the code and the flag must name
        // the same layer.
        EXPECT_EQ(ObstacleRules::chainLinks(grid, test.anchor, test.second ? anchor.chainCodeB : anchor.chainCode, test.second),
                  test.expected);
    }
}

TEST(ObstacleRules, AHitCracksTheSegmentsOfItsBambooThatHaveFewerHits)
{
    // A row bamboo hit at (2,0), which now has 1 hit: (1,0) with 0 cracks, (3,0) with 1 is passed
    // over and the walk goes on to (4,0) with 0; (0,0) lies on another line.
    const BoardGrid grid = effectField({"seg60:0 seg0:0 seg0:1 seg0:1 seg0:0 1", "1 1 1 1 1"}, columns(6));
    // The limit is the struck cell's own count of 1, so only segments with 0 qualify. The struck
    // cell is not in the result.
    EXPECT_EQ(ObstacleRules::bambooCracks(grid, {2, 0}), (std::vector<PlateIdx>{{1, 0}, {4, 0}}));
    // A slanted bamboo runs its whole length.
    const BoardGrid slanted = effectField({"seg60:0 1 1 1 1 1", "seg60:1 1 1 1 1", "1 seg60:0 1 1 1 1"}, columns(6));
    // From (0,1) the line runs up-left to (0,0) and down-right to (1,2); the column changes only
    // on the way down because row 1 is shifted right.
    EXPECT_EQ(ObstacleRules::bambooCracks(slanted, {0, 1}), (std::vector<PlateIdx>{{0, 0}, {1, 2}}));
}

TEST(ObstacleRules, FreeingOneRopedBubbleFreesItsWholeRopedGroupWhateverTheColour)
{
    // The roped cells (3,0) and (2,1) touch each other, but plain bubbles separate them from the
    // group at (0,0), so they must stay roped.
    const BoardGrid grid = effectField({"rope1:1 rope2:2 1 rope1:3 1 1", "rope1:4 1 rope1:1 1 1"}, columns(6));
    std::vector<PlateIdx> group = ObstacleRules::ropeGroup(grid, {0, 0});
    // Sorted first because the test fixes which cells belong to the group, not the order in which
    // the search finds them.
    std::sort(group.begin(), group.end(),
              [](const PlateIdx& a, const PlateIdx& b) { return std::tie(a.row, a.column) < std::tie(b.row, b.column); });
    EXPECT_EQ(group, (std::vector<PlateIdx>{{1, 0}, {0, 1}}));
    // A roped field as deep as the board holds is freed without recursion.
    FieldShape deep = columns(12);
    deep.emptyRowsBelow = 4999;
    BoardGrid tall = effectField({"rope1:1 1 1 1 1 1 1 1 1 1 1 1"}, deep);
    // Column 0 of each row touches column 0 of the next, whether the row is shifted or not, so
    // this makes one unbroken chain through the whole depth.
    for (int row = 0; row < tall.rowCount; ++row) {
        tall.setFacts(tall.indexOf({0, row}), board_test::effectCell("rope1:2"));
    }
    // The starting cell is left out of the group, hence one less than the number of rows.
    EXPECT_EQ(ObstacleRules::ropeGroup(tall, {0, 0}).size(), static_cast<std::size_t>(tall.rowCount - 1));
}

TEST(ObstacleRules, NetsAndCloudsWithNothingAroundThemLetGo)
{
    // The net at (3,0) and the cloud at (5,2) each have a plain bubble beside them and hold on;
    // those at (0,0) and (0,2) touch only empty cells.
    const BoardGrid grid = effectField({"n1 . . n2 1 .", ". . . . .", "k . . . 1 k"}, columns(6));
    EXPECT_EQ(ObstacleRules::lonelyNets(grid), (std::vector<PlateIdx>{{0, 0}}));
    EXPECT_EQ(ObstacleRules::lonelyClouds(grid), (std::vector<PlateIdx>{{0, 2}}));
}

TEST(ObstacleRules, AShotBreaksEachLeafItPassesOnceInTheOrderItReachesThem)
{
    // Row 2 is an even row with all eleven cells, so the level flight passes through the centres
    // of the leaves in columns 0, 3 and 10. The plain bubbles above must not appear among the
    // hits.
    const BoardGrid grid = effectField({"1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1", "l . . l . . . . . . l"});
    const engine::Vec2 from = grid.cellPosition({0, 2});
    const engine::Vec2 to = grid.cellPosition({10, 2});
    const std::vector<ObstacleRules::PassHit> hits = ObstacleRules::passThroughHits(grid, from, to, 1.0f);
    // Stops the test on a wrong count, since the lines below index three entries.
    ASSERT_EQ(hits.size(), 3u);
    // A leaf in the cell the flight starts from counts as passed.
    EXPECT_EQ(hits[0].cell, (PlateIdx{0, 2}));
    EXPECT_EQ(hits[1].cell, (PlateIdx{3, 2}));
    EXPECT_EQ(hits[2].cell, (PlateIdx{10, 2}));
    EXPECT_LT(hits[0].delay, hits[1].delay);
    EXPECT_LT(hits[1].delay, hits[2].delay);
    // Even the leaf in the end cell is hit before the full 1.0 given to the call.
    EXPECT_LT(hits[2].delay, 1.0f);
}

} // namespace
