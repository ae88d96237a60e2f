// Where the cells that move between shots go on the field's model: worms, rotator rings,
// direction markers, hoppers, and the replay easing of random colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "board/EffectFieldSupport.h"
#include "board/MoverRules.h"

namespace {

using board_test::effectField;
using board_test::columns;
using board_test::FieldShape;

// The search runs only the way the worm faces and returns the nearest reachable gap. In the first
// case it starts at column 0, passes the bubbles and the # cell, and stops at the empty column 4.
// A worm on the way or the end of the row gives nullopt, which means no push.
TEST(MoverRules, AWormPushesTowardsTheFirstEmptyCellOfItsRowAndNotPastAnotherWorm)
{
    struct Case {
        const char* name;
        const char* row;
        PlateIdx worm;
        bool right;
        std::optional<PlateIdx> expected;
    };
    // The left-facing row also has a gap at column 5, behind the worm; the answer is still column
    // 0, so the direction flag decides and not the distance.
    const Case cases[] = {
        {"to the right, past other kinds", "worm1 1 # 1 . 1", {0, 0}, true, PlateIdx{4, 0}},
        {"to the left", ". 1 1 worm2 1 .", {3, 0}, false, PlateIdx{0, 0}},
        {"another worm ends the search before the empty cell", "wormR1 1 worm2 . 1 1", {0, 0}, true, std::nullopt},
        {"no empty cell before the row's end", "1 1 worm1 1 1 1", {2, 0}, true, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const BoardGrid grid = effectField({test.row}, columns(6));
        EXPECT_EQ(MoverRules::wormTarget(grid, test.worm, test.right), test.expected);
    }
}

// The ring is the six cells around the gear, of which those outside the field or holding another
// gear drop out. The remaining cells pass their nodes round among themselves, so no node is lost
// and no cell gets two.
TEST(MoverRules, ARotatorTurnsItsRingAndEveryCellEndsWithOneNode)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        PlateIdx rotator;
        int step;
        std::size_t moves;
    };
    // The move counts come from the row offset. The gear {1, 1} touches columns 1 and 2 of the
    // rows above and below and columns 0 and 2 of its own, six in all. The corner gear {0, 0} has
    // just {1, 0} and {0, 1} inside the field, and a second gear at {2, 1} leaves five of six.
    const Case cases[] = {
        {"a full ring turns all six", {"1 2 3 4 5 6", "1 gear 2 3 4", "1 2 3 4 5 6"}, {1, 1}, 1, 6},
        {"at the field's edge the cells inside turn among themselves", {"gear 2 3 4 5 6", "1 2 3 4 5"}, {0, 0}, 1, 2},
        {"a gear beside it stays and nothing moves into it", {"1 2 3 4 5 6", "1 gear gear 3 4", "1 2 3 4 5 6"}, {1, 1}, -1, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const BoardGrid grid = effectField(test.rows, columns(6));
        const std::vector<MoverRules::Move> moves = MoverRules::rotatorTurn(grid, test.rotator, test.step);
        EXPECT_EQ(moves.size(), test.moves);
        std::set<std::tuple<int, int>> from;
        std::set<std::tuple<int, int>> to;
        for (const MoverRules::Move& move : moves) {
            from.insert({move.from.column, move.from.row});
            to.insert({move.to.column, move.to.row});
            EXPECT_TRUE(grid.isValidCell(move.to));
            EXPECT_NE(grid.at(move.to).kind, BubbleRotator);
            EXPECT_NE(grid.at(move.from).kind, BubbleRotator);
        }
        // A turn is a permutation: the cells left are the cells filled.
        EXPECT_EQ(from, to);
        // A set drops repeats, so equal sizes prove that no source is listed twice. With both sets
        // equal, no target is listed twice either.
        EXPECT_EQ(from.size(), moves.size());
    }
    // One place clockwise: the left cell's node goes up-left.
    const BoardGrid grid = effectField({"1 2 3 4 5 6", "1 gear 2 3 4", "1 2 3 4 5 6"}, columns(6));
    // The order of the moves in the list is not part of the rule, so the expected pair is searched
    // for and not read at a fixed index.
    const std::vector<MoverRules::Move> moves = MoverRules::rotatorTurn(grid, {1, 1}, 1);
    EXPECT_TRUE(std::any_of(moves.begin(), moves.end(), [](const MoverRules::Move& move) {
        return move.from == PlateIdx{0, 1} && move.to == PlateIdx{1, 0};
    }));
}

// The result pairs the cell to go to with the direction faced afterwards. An empty cell ahead
// reverses the direction, which is why asking for 0 returns 1.
TEST(MoverRules, AMarkerGoesToThePlainBubbleInItsDirectionOrTurnsBack)
{
    const BoardGrid grid = effectField({"1 1 1 1 1 1", "1 . marker0:1 1 1", "1 1 1 1 1 1"}, columns(6));
    // Direction 1 (right): the bubble there.
    EXPECT_EQ(MoverRules::markerTarget(grid, {2, 1}, 1), std::make_optional(std::make_pair(PlateIdx{3, 1}, 1)));
    // Direction 0 (left) is empty: back to the right, facing right.
    EXPECT_EQ(MoverRules::markerTarget(grid, {2, 1}, 0), std::make_optional(std::make_pair(PlateIdx{3, 1}, 1)));
    // With both side cells empty, turning back does not help and the answer is nullopt, although
    // bubbles touch the marker from the rows above and below.
    const BoardGrid walled = effectField({"1 1 1 1 1 1", "1 . marker0:1 . 1"}, columns(6));
    EXPECT_EQ(MoverRules::markerTarget(walled, {2, 1}, 0), std::nullopt);
}

// Candidates are empty cells touching a hanging bubble of the wanted colour. Row 2 of this field
// touches no bubble, so its cells, the hopper's own {1, 2} among them, never appear.
TEST(MoverRules, AHopperLandsBesideItsColourElseTheNextColourElseAnyHangingBubble)
{
    BoardGrid grid = effectField({"1 1 2 2 1 1", ". . . . .", ". . . . . ."}, columns(6));
    // State 1 marks every cell as hanging from the top; the last check sets -1 on all of them to
    // take that support away.
    grid.fillVisitState(1);
    for (int index = 0; index < grid.cellCount(); ++index) {
        grid.at(index).reachMark = 1;
    }
    // Beside a 2: the two cells under the 2s and the one under both.
    std::vector<PlateIdx> cells = MoverRules::hopperCandidates(grid, 2, {1, 2}, {-1, -1});
    EXPECT_EQ(cells, (std::vector<PlateIdx>{{1, 1}, {2, 1}, {3, 1}}));
    // No 3 on the field: the colours in order, 1 first.
    cells = MoverRules::hopperCandidates(grid, 3, {1, 2}, {-1, -1});
    // Cell {c, 1} touches columns c and c + 1 of row 0. The 1s stand at columns 0, 1, 4 and 5, so
    // cells 0, 1, 3 and 4 qualify, while cell 2 touches only the 2s.
    EXPECT_EQ(cells.size(), 4u);
    // Nothing hangs: no cell at all (the hopper stays where it is).
    grid.fillVisitState(-1);
    EXPECT_TRUE(MoverRules::hopperCandidates(grid, 2, {1, 2}, {-1, -1}).empty());
}

TEST(MoverRules, TheEasingChanceGrowsWithReplaysAndNeverPassesSeventy)
{
    struct Case {
        int level;
        int plays;
        int difficulty;
        int chance;
    };
    // Two plays give 19 at level 1 but only 6 at level 900. The last two rows both end at 70, one
    // with nine plays and the other with one play at difficulty 7.
    const Case cases[] = {
        {1, 0, 0, 0}, {1, 2, 0, 19}, {250, 3, 1, 32}, {900, 2, 0, 6}, {50, 9, 0, 70}, {3000, 1, 7, 70},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(MoverRules::easeChance(test.level, test.plays, test.difficulty), test.chance)
            << test.level << " " << test.plays << " " << test.difficulty;
    }
}

// Colours 2 and 3 both occur twice, and 3 comes first in the list, so the answer 2 shows that the
// tie goes by colour number and not by position.
TEST(MoverRules, TheMajorityColourTakesTheLowerColourOnATie)
{
    const BoardGrid grid = effectField({"3 2 2 3 . 9"}, columns(6));
    std::vector<PlateIdx> all;
    for (int column = 0; column < 6; ++column) {
        all.push_back({column, 0});
    }
    EXPECT_EQ(MoverRules::majorityColour(grid, all), 2);
    // The empty cell and the 9 add no vote for a colour; a list without votes gives 0.
    EXPECT_EQ(MoverRules::majorityColour(grid, {{4, 0}, {5, 0}}), 0);
}

} // namespace
