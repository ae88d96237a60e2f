// The merge board's rules on the model alone: no nodes, no frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "MergeTestSupport.h"
#include "merge/MergeBoardModel.h"

namespace {

using merge_test::scripted;

// Builds a board by writing items straight into their squares, without the rules that placing in
// the game follows. No bubble is set; tests that need one set it afterwards.
MergeBoardModel boardWith(std::initializer_list<merge_test::Placed> items)
{
    MergeBoardModel model;
    for (const auto& p : items) {
        model.at(p.column, p.row).item = {p.type, p.level};
    }
    return model;
}

// Fills row by row from (0,0) with sand 1, so the cells left free are the last usable ones. It
// counts only the items it places itself, so the number of free cells is exact when the board
// starts empty. With 2 asked for, (3,8) and (4,8) stay free.
void fillAllBut(MergeBoardModel& model, int freeCells)
{
    int left = MergeBoardModel::kUsableCells - freeCells;
    for (int row = 0; row < MergeBoardModel::kRows && left > 0; ++row) {
        for (int column = 0; column < MergeBoardModel::kColumns && left > 0; ++column) {
            if (MergeBoardModel::isUsableCell(column, row) && model.at(column, row).item.isEmpty()) {
                model.at(column, row).item = {kMergeSand, 1};
                --left;
            }
        }
    }
}

TEST(MergeBoardGeometry, TheCornerIsNoCellAndPointsMapToTheCellsUnderThem)
{
    int usable = 0;
    for (int row = 0; row < MergeBoardModel::kRows; ++row) {
        for (int column = 0; column < MergeBoardModel::kColumns; ++column) {
            // The corner is columns 5 and 6 of rows 7 and 8, four cells, which leaves 63 - 4 = 59
            // usable.
            const bool corner = column >= 5 && row >= 7;
            EXPECT_EQ(MergeBoardModel::isUsableCell(column, row), !corner) << column << "," << row;
            usable += MergeBoardModel::isUsableCell(column, row) ? 1 : 0;
            // Every cell centre lies on the board and maps back to its own cell.
            const engine::Vec2 centre = MergeBoardModel::cellPosition(column, row);
            EXPECT_TRUE(MergeBoardModel::isOnBoard(centre));
            EXPECT_EQ(MergeBoardModel::cellAt(centre), (MergeCell{column, row}));
        }
    }
    EXPECT_EQ(usable, 59);
    EXPECT_FALSE(MergeBoardModel::isUsableCell(-1, 0));
    EXPECT_FALSE(MergeBoardModel::isUsableCell(0, 9));
    // The edges themselves lie outside: x 12 and y 793 miss the board, while 614.9 and 792.9 are
    // still on it.
    EXPECT_FALSE(MergeBoardModel::isOnBoard({12.0f, 400.0f}));
    EXPECT_FALSE(MergeBoardModel::isOnBoard({300.0f, 793.0f}));
    EXPECT_TRUE(MergeBoardModel::isOnBoard({614.9f, 792.9f}));
    // The touch grid is 86 wide from x 12: the right edge clamps into column 6.
    EXPECT_EQ(MergeBoardModel::cellAt({614.0f, 20.0f}), (MergeCell{6, 8}));
}

TEST(MergeBoardSavedText, RoundTripsEveryCellAndEndsWithTheSeparator)
{
    MergeBoardModel model = boardWith({{0, 0, kMergeSand, 3}, {6, 6, kMergeCopier, 2}, {4, 8, kMergeAdventure, 16}});
    const std::string text = model.savedText();
    // Each cell is written as type*level*, along the row first: sand 3 at (0,0), then the empty
    // (1,0).
    EXPECT_EQ(text.substr(0, 8), "1*3*0*0*");
    EXPECT_EQ(text.back(), '*');
    // 63 cells with two fields each give 126 separators; the corner cells are written as well.
    EXPECT_EQ(std::count(text.begin(), text.end(), '*'), 126);
    MergeBoardModel read;
    ASSERT_TRUE(read.loadText(text));
    EXPECT_EQ(read.savedText(), text);
}

TEST(MergeBoardSavedText, DamagedEntriesReadAsEmptyCells)
{
    struct Case {
        const char* what;
        int type;
        int level;
        bool kept;
    };
    // The level limit depends on the chain: sand ends at 7, so its level 8 is refused, while food
    // may be 7. Adventure reaches 16, so 17 is past every top.
    const Case cases[] = {
        {"a plain item", kMergeFood, 7, true},
        {"a type past the copier", 16, 1, false},
        {"a negative type", -3, 1, false},
        {"level 0", kMergeFood, 0, false},
        {"a level above the chain's top", kMergeSand, 8, false},
        {"a level past the tables", kMergeAdventure, 17, false},
        {"a level without a type", 0, 5, false},
    };
    for (const Case& c : cases) {
        MergeBoardModel model;
        // The tested pair is the second one, so it lands in cell (1,0).
        std::string text = "0*0*" + std::to_string(c.type) + "*" + std::to_string(c.level) + "*";
        // The text is filled up to the shortest length that loads, so that the load succeeds and
        // only the single entry is judged.
        while (text.size() < MergeBoardModel::kSavedTextMinLength) {
            text += "0*0*";
        }
        ASSERT_TRUE(model.loadText(text));
        const MergeItem expected = c.kept ? MergeItem{c.type, c.level} : MergeItem{};
        EXPECT_EQ(model.at(1, 0).item, expected) << c.what;
    }
    // The corner holds nothing, whatever the text says; pairs beyond the 63 cells are ignored.
    std::string text = merge_test::plateWith({}) + "5*5*5*5*";
    // The last 8 characters are the two extra pairs, and the 4 before them belong to the last
    // cell, (6,8). That puts an item into the corner's text.
    text.replace(text.size() - 8 - 4, 4, "3*3*");
    MergeBoardModel model;
    ASSERT_TRUE(model.loadText(text));
    EXPECT_TRUE(model.at(6, 8).item.isEmpty());
    EXPECT_EQ(model.freeCellCount(), 59);
    // Too short a text is no board at all.
    EXPECT_FALSE(model.loadText("1*1*2*2*"));
    EXPECT_FALSE(model.loadText(""));
}

TEST(MergeBoardNewBoard, HoldsThirtyFiveStartItemsOutsideTheCorner)
{
    for (unsigned seed : {1u, 7u, 2024u}) {
        std::srand(seed);
        MergeBoardModel model;
        model.fillNewBoard();
        std::map<int, int> perType;
        for (int row = 0; row < MergeBoardModel::kRows; ++row) {
            for (int column = 0; column < MergeBoardModel::kColumns; ++column) {
                const MergeItem item = model.at(column, row).item;
                if (!item.isEmpty()) {
                    EXPECT_TRUE(MergeBoardModel::isUsableCell(column, row));
                    EXPECT_EQ(item.level, 1);
                    ++perType[item.type];
                }
            }
        }
        // The places are random but the numbers are fixed for every seed: 9 + 2 + 7 + 9 + 8 = 35.
        EXPECT_EQ(perType, (std::map<int, int>{{kMergeChair, 9}, {kMergeFlower, 2}, {kMergeFood, 7}, {kMergeVacation, 9},
                                               {kMergeTasty, 8}}))
            << "seed " << seed;
        // The two flowers are not drawn; they lie in the same two cells on every new board.
        EXPECT_EQ(model.at(5, 1).item, (MergeItem{kMergeFlower, 1}));
        EXPECT_EQ(model.at(6, 1).item, (MergeItem{kMergeFlower, 1}));
    }
}

TEST(MergeBoardNewBoard, DrawsAtEveryVisitAndPlacesWhereTheDrawAllows)
{
    // Draws of 0 place at every free cell: the food goes to the first seven free cells, and the
    // chairs after them. A draw is taken at every visit, also of the two flowers' cells.
    MergeBoardModel model;
    int calls = 0;
    model.fillNewBoard([&calls] {
        ++calls;
        return 0;
    });
    // With every draw allowing it, the seven foods fill row 0 and the chairs begin at (0,1).
    EXPECT_EQ(model.at(0, 0).item.type, kMergeFood);
    EXPECT_EQ(model.at(6, 0).item.type, kMergeFood);
    EXPECT_EQ(model.at(0, 1).item.type, kMergeChair);
    EXPECT_EQ(model.at(5, 1).item.type, kMergeFlower);
    // Four passes over all 63 cells make 252 draws. Skipping the draw for a taken cell or a corner
    // cell would lower the count and shift every later draw.
    EXPECT_EQ(calls, 4 * MergeBoardModel::kCells);
    // 20 and more refuse every fill but the last one's (up to 29).
    MergeBoardModel strict;
    int visits = 0;
    // The first 126 draws, two passes of 63 visits, give 25 and the rest give 0, so the first two
    // passes place no food.
    strict.fillNewBoard([&visits] { return visits++ < 2 * 63 ? 25 : 0; });
    EXPECT_EQ(strict.at(0, 0).item.type, kMergeFood) << "refused in the first pass, placed in the third";
}

TEST(MergeBoardDrops, EachPairOfItemsHasItsOutcome)
{
    struct Case {
        const char* what;
        MergeSquare dragged;
        MergeSquare target;
        MergeDrop expected;
    };
    const MergeItem food5{kMergeFood, 5};
    // Only two equal items merge, with no copier and no bubble among them. A copier of level 1
    // copies up to level 8, level 2 up to 10 and level 3 up to 12; above that, or over an empty
    // cell, it just changes places. A bubble keeps an item from merging but not from being copied.
    const Case cases[] = {
        {"two equal items merge", {food5}, {food5}, MergeDrop::Merge},
        {"one chain, two levels", {food5}, {{kMergeFood, 6}}, MergeDrop::SwapLevels},
        {"a bubble never merges", {food5, true}, {food5}, MergeDrop::Swap},
        {"nor does its target", {food5}, {food5, true}, MergeDrop::Swap},
        {"two chains swap", {food5}, {{kMergeChair, 5}}, MergeDrop::Swap},
        {"onto an empty cell", {food5}, {}, MergeDrop::Swap},
        {"two equal copiers swap", {{kMergeCopier, 2}}, {{kMergeCopier, 2}}, MergeDrop::Swap},
        {"an item onto a copier", {food5}, {{kMergeCopier, 1}}, MergeDrop::Swap},
        {"copier 1 copies level 8", {{kMergeCopier, 1}}, {{kMergeTasty, 8}}, MergeDrop::Copy},
        {"copier 1 stops at level 9", {{kMergeCopier, 1}}, {{kMergeTasty, 9}}, MergeDrop::Swap},
        {"copier 2 copies level 10", {{kMergeCopier, 2}}, {{kMergeTasty, 10}}, MergeDrop::Copy},
        {"copier 2 stops at level 11", {{kMergeCopier, 2}}, {{kMergeTasty, 11}}, MergeDrop::Swap},
        {"copier 3 copies level 12", {{kMergeCopier, 3}}, {{kMergeTasty, 12}}, MergeDrop::Copy},
        {"copier 3 stops at level 13", {{kMergeCopier, 3}}, {{kMergeTasty, 13}}, MergeDrop::Swap},
        {"a bubble target is copied", {{kMergeCopier, 1}}, {food5, true}, MergeDrop::Copy},
        {"a copier over nothing moves", {{kMergeCopier, 3}}, {}, MergeDrop::Swap},
    };
    for (const Case& c : cases) {
        MergeBoardModel model;
        model.at(0, 0) = c.dragged;
        model.at(1, 0) = c.target;
        EXPECT_EQ(model.decideDrop({0, 0}, {1, 0}), c.expected) << c.what;
    }
    MergeBoardModel model;
    model.at(4, 6).item = food5;
    // The two foods are equal and would merge anywhere else, so this shows that the corner is
    // checked before the items are compared.
    model.at(5, 7).item = food5;
    EXPECT_EQ(model.decideDrop({4, 6}, {5, 7}), MergeDrop::ReturnHome) << "the corner takes nothing";
    // Dropped on its own cell an item is equal to itself and must not count as a pair.
    EXPECT_EQ(model.decideDrop({4, 6}, {4, 6}), MergeDrop::ReturnHome);
}

TEST(MergeBoardLevelUp, ClimbsItsChainThenJumpsToALongerOne)
{
    MergeBoardModel model;
    model.at(0, 0).item = {kMergeSand, 3};
    // The second argument is the number of chains open to a jump. Below the chain's top the item
    // just gains a level, and no draw is needed.
    ASSERT_TRUE(model.levelUp({0, 0}, 8, scripted({})));
    EXPECT_EQ(model.at(0, 0).item, (MergeItem{kMergeSand, 4}));

    // At the top of sand (7) the jump draws h and tries ((h + i) mod chains) + 1: h = 0 tries
    // sand itself first (top not above 7), then chair (8).
    model.at(0, 0).item = {kMergeSand, 7};
    ASSERT_TRUE(model.levelUp({0, 0}, 8, scripted({0})));
    EXPECT_EQ(model.at(0, 0).item, (MergeItem{kMergeChair, 8}));
    model.at(0, 0).item = {kMergeSand, 7};
    // A large draw is brought into range: 8007 mod 8 is 7, so the first chain tried is 7 + 1 = 8,
    // tasty, whose top lies above 7.
    ASSERT_TRUE(model.levelUp({0, 0}, 8, scripted({7 + 8 * 1000})));
    EXPECT_EQ(model.at(0, 0).item, (MergeItem{kMergeTasty, 8}));

    // With eight chains no top lies above 14; with fourteen, treasure (15) and adventure (16) do.
    model.at(0, 0).item = {kMergeTasty, 14};
    // When no chain reaches higher, levelUp returns false and leaves the item as it was, so the
    // caller can tell that nothing happened.
    EXPECT_FALSE(model.levelUp({0, 0}, 8, scripted({0})));
    EXPECT_EQ(model.at(0, 0).item, (MergeItem{kMergeTasty, 14}));
    ASSERT_TRUE(model.levelUp({0, 0}, 14, scripted({0})));
    EXPECT_EQ(model.at(0, 0).item, (MergeItem{kMergeTreasure, 15}));

    model.at(0, 0).item = {kMergeAdventure, 16};
    // Level 16 is the highest top of the fourteen chains, so whatever is drawn there is nowhere to
    // jump to.
    EXPECT_FALSE(model.levelUp({0, 0}, 14, scripted({3})));
    EXPECT_EQ(model.at(0, 0).item, (MergeItem{kMergeAdventure, 16}));
}

TEST(MergeBoardSwaps, ABubbleTravelsWithItsItem)
{
    MergeBoardModel model;
    model.at(0, 0) = {{kMergeFood, 9}, true};
    model.at(1, 0) = {{kMergeChair, 2}, false};
    // The whole square is exchanged. If only the items moved, the bubble would stay behind and
    // cover the chair.
    model.swapSquares({0, 0}, {1, 0});
    EXPECT_EQ(model.at(1, 0).item, (MergeItem{kMergeFood, 9}));
    EXPECT_TRUE(model.at(1, 0).bubble);
    EXPECT_FALSE(model.at(0, 0).bubble);
    // Two bubbles stay two bubbles.
    model.at(0, 0).bubble = true;
    model.swapSquares({0, 0}, {1, 0});
    EXPECT_TRUE(model.at(0, 0).bubble && model.at(1, 0).bubble);
}

TEST(MergeBoardBubbleCopies, GoToTheFirstFreeCellFromTwoRandomStarts)
{
    MergeBoardModel model;
    // The first draw is the row and the second the column, so {4, 3} means column 3, row 4.
    EXPECT_EQ(model.bubbleCopyCell(scripted({4, 3})), (MergeCell{3, 4}));
    model.at(3, 4).item = {kMergeSand, 1};
    // The wanted cell is taken now, so the search goes on to the next column of the same row.
    EXPECT_EQ(model.bubbleCopyCell(scripted({4, 3})), (MergeCell{4, 4}));
    // Rows wrap, and the corner is passed over: row 8 from column 5 goes on at column 0.
    EXPECT_EQ(model.bubbleCopyCell(scripted({8, 5})), (MergeCell{0, 8}));
    fillAllBut(model, 0);
    // A default MergeCell is the answer for a full board, so a caller has to check for it before
    // placing anything.
    EXPECT_EQ(model.bubbleCopyCell(scripted({1, 1})), (MergeCell{}));
}

TEST(MergeBoardSpawns, PlaceAllOrNothing)
{
    MergeBoardModel model;
    fillAllBut(model, 5);
    // The room is checked before the first item is placed, which is why an empty result also means
    // an unchanged board.
    EXPECT_TRUE(model.spawnRandomItems(6, 3, 8).empty()) << "six items do not fit in five cells";
    EXPECT_EQ(model.freeCellCount(), 5);

    MergeBoardModel open;
    std::srand(11);
    // Seven items of levels 1 to 7, taken from the first eight chains.
    const std::vector<MergeCell> placed = open.spawnRandomItems(7, 7, 8);
    ASSERT_EQ(placed.size(), 7u);
    for (const MergeCell& cell : placed) {
        const MergeItem item = open.at(cell).item;
        EXPECT_TRUE(MergeBoardModel::isUsableCell(cell));
        EXPECT_GE(item.level, 1);
        EXPECT_LE(item.level, 7);
        EXPECT_GE(item.type, 1);
        EXPECT_LE(item.type, 8);
        // The type has to fit the drawn level: a chain that ends below it would make an item that
        // cannot exist.
        EXPECT_GE(MergeItemModel::maxLevel(item.type), item.level);
    }
    EXPECT_EQ(open.freeCellCount(), 59 - 7);
}

TEST(MergeBoardSpawns, DrawTheCellThenTheLevelThenTypesUntilOneReachesIt)
{
    // Cell (0,0) takes the first draw of 0; level (8 % 9) + 1 = 9; type draws 0 (sand, top 7),
    // 1 (chair, top 8), then 2 (coconut, top 10) which reaches 9.
    MergeBoardModel model;
    const std::vector<MergeCell> placed = model.spawnRandomItems(1, 9, 8, scripted({0, 8, 0, 1, 2}));
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], (MergeCell{0, 0}));
    EXPECT_EQ(model.at(0, 0).item, (MergeItem{kMergeCoconut, 9}));
}

TEST(MergeBoardHints, ListEveryMergeablePairFromBothSides)
{
    // Three pairs of equal items, of which only the foods may merge: copiers never do, and one of
    // the chairs is put into a bubble below.
    MergeBoardModel model = boardWith({{0, 0, kMergeFood, 2}, {3, 2, kMergeFood, 2}, {1, 0, kMergeCopier, 1},
                                       {2, 0, kMergeCopier, 1}, {4, 4, kMergeChair, 6}, {5, 4, kMergeChair, 6}});
    model.at(5, 4).bubble = true;
    const auto hints = model.mergeHints();
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0], (std::pair<MergeCell, MergeCell>{{0, 0}, {3, 2}}));
    EXPECT_EQ(hints[1], (std::pair<MergeCell, MergeCell>{{3, 2}, {0, 0}}));
}

TEST(MergeBoardOwnedItems, CountEveryItemButBubbleCopies)
{
    MergeBoardModel model = boardWith({{2, 0, kMergeFood, 2}, {0, 1, kMergeChair, 6}, {1, 1, kMergeChair, 6}});
    model.at(1, 1).bubble = true;
    std::vector<MergeItemCount> owned;
    model.appendOwnedItems(owned);
    // The list follows the board row by row, so the food of row 0 comes before the chair of row 1.
    // The chair in the bubble is left out, or a copy not yet won would count as owned.
    EXPECT_EQ(owned, (std::vector<MergeItemCount>{{kMergeFood, 2, 1}, {kMergeChair, 6, 1}}));
}

TEST(MergeBoardFreeCells, PlacingNeedsAtLeastOneAskedForCell)
{
    MergeBoardModel model;
    fillAllBut(model, 2);
    EXPECT_TRUE(model.hasFreeCells(2));
    EXPECT_FALSE(model.hasFreeCells(3));
    EXPECT_TRUE(model.canPlaceItems(2));
    EXPECT_FALSE(model.canPlaceItems(3));
    // This is where the two questions differ: for 0 items there is always room, but there is
    // nothing to place.
    EXPECT_FALSE(model.canPlaceItems(0));
    EXPECT_TRUE(model.hasFreeCells(0));
    model.at(6, 6).item = {kMergeFood, 1};
    EXPECT_EQ(model.findItem(kMergeFood, 1), (MergeCell{6, 6}));
    // The search runs row by row and gives the first match, here the sand at (0,0).
    EXPECT_EQ(model.findItem(kMergeSand, 1), (MergeCell{0, 0}));
    model.at(0, 0).bubble = true;
    EXPECT_EQ(model.findItem(kMergeSand, 1), (MergeCell{1, 0})) << "a bubble copy is not taken";
}

} // namespace
