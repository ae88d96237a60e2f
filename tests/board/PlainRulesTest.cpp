// The board's rules against the same rules done the plain way, on fields as large as the game's
// largest: a game of shots ends on the same field, every flood marks its group with the waves and
// in the order of a breadth-first walk, and the shooter's help picks the same colours.

#include <gtest/gtest.h>

#include <vector>

#include "PlainBoard.h"
#include "ShotFields.h"
#include "board/BestShot.h"
#include "board/ColorFlood.h"

namespace {

using shot_fields::kOrigin;

// Each test runs once per width and builds its grid, plain copy and scratch anew, so nothing
// carries over from one width to the next.
constexpr int kColumnCounts[] = {10, 11, 12};

// Lists the grid by cell index, the layout of the plain field's own colour table, so the two
// compare as whole vectors. An empty cell gives 0 whatever match colour it still holds.
std::vector<int> colours(const BoardGrid& grid)
{
    std::vector<int> out;
    for (int index = 0; index < grid.cellCount(); ++index) {
        out.push_back(grid.at(index).isEmpty() ? 0 : grid.at(index).matchColor);
    }
    return out;
}

TEST(PlainRules, AGameOfShotsPlaysAsThePlainRulesPlayIt)
{
    for (int columns : kColumnCounts) {
        SCOPED_TRACE(::testing::Message() << columns << " columns");
        BoardGrid grid = shot_fields::fullField(columns, 850);
        plain_board::Field plain = plain_board::Field::of(grid);
        plain_board::Scratch scratch;
        shot_fields::BoardShot board;
        int matched = 0;
        int dropped = 0;
        // The whole list is made before the first shot, so both sides get the same aim and colour
        // each time and can differ only by their rules.
        const std::vector<shot_fields::Shot> shots = shot_fields::playerShots(grid, 60, 7);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "shot " << i);
            const plain_board::ShotOutcome ours = board.shoot(grid, shots[i]);
            const plain_board::ShotOutcome theirs = plain_board::shoot(plain, kOrigin, shots[i].aim, shots[i].colour, scratch);
            // The checks go in the order a shot happens: landing, pop, drop, rows in use, then the
            // whole field. The first to fail names the step that went wrong, and the assert ends
            // the game there because later shots would start from unlike fields.
            ASSERT_EQ(ours.landing, theirs.landing);
            ASSERT_EQ(ours.popped, theirs.popped);
            ASSERT_EQ(ours.dropped, theirs.dropped);
            ASSERT_EQ(grid.usedRows, plain.usedRows());
            ASSERT_EQ(colours(grid), plain.colour);
            matched += ours.popped > 0 ? 1 : 0;
            dropped += ours.dropped > 0 ? 1 : 0;
        }
        // The game is one a player plays: some shots match, some of them drop, some miss.
        EXPECT_GT(matched, 20);
        // Of 60 shots, 21 to 49 must match, so at least 11 leave their ball on the field.
        EXPECT_LT(matched, 50);
        EXPECT_GT(dropped, 5);
    }
}

TEST(PlainRules, AFloodMarksItsGroupInBreadthFirstOrder)
{
    for (int columns : kColumnCounts) {
        SCOPED_TRACE(::testing::Message() << columns << " columns");
        BoardGrid grid = shot_fields::fullField(columns, 2001);
        plain_board::Field plain = plain_board::Field::of(grid);
        plain_board::Scratch scratch;
        ColorFlood flood;
        int groups = 0;
        for (int index = 0; index < grid.cellCount(); index += 7) {
            const PlateIdx start = grid.cellOf(index);
            for (int colour = 1; colour <= 5; ++colour) {
                // The start cell counts whatever it holds, even when empty. With a minimum of 1 no
                // group is too small, so its marks stay for the cell-by-cell check below.
                const int size = flood.collectColorGroup(grid, start, colour, 1, 0, false);
                ASSERT_EQ(size, plain_board::markGroup(plain, index, colour, 1, scratch));
                ASSERT_EQ(flood.collected(), scratch.group);
                for (int cell = 0; cell < grid.cellCount(); ++cell) {
                    ASSERT_EQ(grid.at(cell).markDelay, plain.markDelay[static_cast<std::size_t>(cell)]) << cell;
                }
                groups += size >= 3 ? 1 : 0;
                // Both sides must be wiped before the next colour: the plain flood enters only
                // cells marked -1, so old waves would shut cells out.
                grid.clearMarks();
                plain_board::clearMarks(plain);
            }
        }
        EXPECT_GT(groups, 100);
    }
}

TEST(PlainRules, TheHelpSearchPicksThePlainSearchsColours)
{
    for (int columns : kColumnCounts) {
        SCOPED_TRACE(::testing::Message() << columns << " columns");
        BoardGrid grid = shot_fields::nettedField(columns, 851);
        plain_board::Field plain = plain_board::Field::of(grid);
        plain_board::Scratch scratch;
        shot_fields::BoardShot board;
        BestShot search;
        const std::vector<shot_fields::Shot> shots = shot_fields::playerShots(grid, 40, 11);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "after shot " << i);
            // The search comes before the shot, so the untouched field is compared too. The plain
            // search leaves its marks cleared, which the flood of the following shot relies on.
            ASSERT_EQ(search.find(grid, kOrigin, false), plain_board::findBestShot(plain, kOrigin, false, scratch));
            board.shoot(grid, shots[i]);
            plain_board::shoot(plain, kOrigin, shots[i].aim, shots[i].colour, scratch);
        }
    }
}

} // namespace
