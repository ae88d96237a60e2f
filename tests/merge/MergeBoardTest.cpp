// The merge board on screen: drags through the engine's touch dispatch, what it saves, and a
// kill and restart that must bring everything back.

#include "MergeTestSupport.h"
#include "common/GameClock.h"
#include "engine/layout/CSLoader.h"
#include "merge/LayerMergeStorage.h"
#include "merge/MergeStorageButton.h"
#include "merge/NodeMergeChest.h"

namespace {

using merge_test::Placed;

// Plays the board the way a user does and compares three views after each act: the live model, the
// saved text and the static lists. A test normally writes its save first, since addBoard loads
// whatever the store holds, then drags items or calls the board directly. The at and bubbleAt
// helpers read the model, while saved and savedCell read the store, so a change that reached one
// but not the other fails. Frames run through step, at sixty to the second, and advance moves the
// game clock that bubble end times are measured against.
class MergeBoardTest : public merge_test::MergeTest {
protected:
    static MergeItem at(const MergeBoard* board, int column, int row) { return board->model().at(column, row).item; }
    static bool bubbleAt(const MergeBoard* board, int column, int row) { return board->model().at(column, row).bubble; }
    // The scan goes row by row, so two lists taken from equal boards have the same order and can
    // be compared directly, as the restart test does. Callers check the size before they use the
    // first entry, because a board without copies gives an empty list.
    static std::vector<MergeCell> bubbleCells(const MergeBoard* board)
    {
        std::vector<MergeCell> cells;
        for (int row = 0; row < MergeBoardModel::kRows; ++row) {
            for (int column = 0; column < MergeBoardModel::kColumns; ++column) {
                if (bubbleAt(board, column, row)) {
                    cells.push_back({column, row});
                }
            }
        }
        return cells;
    }
    // A storage button on a layout node at a screen point off the board.
    MergeStorageButton* addStorageButton(MergeBoard* board, engine::Vec2 at)
    {
        engine::Node* layout = engine::CSLoader::createNode("layouts/merge/storage_button.csb");
        layout->setPosition(at);
        scene->addChild(layout);
        MergeStorageButton* button = MergeStorageButton::create();
        button->attachToLayout(layout, scene);
        board->setStorageButton(button);
        return button;
    }
};

TEST_F(MergeBoardTest, ANewBoardIsFilledSavedAndItsItemsDiscovered)
{
    // No plate was saved beforehand, so the board fills itself. Its 35 items plus one entry for
    // each of the three storage slots give 38 owned entries, although this test puts nothing into
    // the storage.
    MergeBoard* board = addBoard();
    EXPECT_EQ(MergeBoard::instance, board);
    EXPECT_EQ(savedItemCount(), 35);
    EXPECT_EQ(saved("merge_plate"), board->model().savedText());
    EXPECT_EQ(MergeBoard::ownedItems.size(), 35u + 3u) << "the board's items, then the three storage slots";
    // Being placed on a new board is enough to discover an item. The flower is the counter-check:
    // without it, marking everything as discovered would pass too.
    for (int type : {kMergeFood, kMergeChair, kMergeVacation, kMergeTasty}) {
        EXPECT_TRUE(LayerMergeCollection::isDiscovered(type, 1)) << type;
    }
    EXPECT_FALSE(LayerMergeCollection::isDiscovered(kMergeFlower, 1));
    // The static pointer has to be cleared when the board goes, or later users of
    // MergeBoard::instance would reach a dead node.
    board->removeFromParent();
    step();
    EXPECT_EQ(MergeBoard::instance, nullptr);
}

TEST_F(MergeBoardTest, DraggingAnItemOntoItsTwinMergesThemAndSaves)
{
    // The twins lie two columns apart, so the merge depends on the drop cell and not on the items
    // being neighbours. The result, one level up, appears on the target cell and the source cell
    // empties.
    savePlate({{0, 0, kMergeFood, 3}, {2, 0, kMergeFood, 3}});
    MergeBoard* board = addBoard();
    drag(board, {0, 0}, {2, 0});
    EXPECT_EQ(at(board, 2, 0), (MergeItem{kMergeFood, 4}));
    EXPECT_TRUE(at(board, 0, 0).isEmpty());
    EXPECT_EQ(savedCell(2, 0), (MergeItem{kMergeFood, 4}));
    EXPECT_TRUE(savedCell(0, 0).isEmpty());
    EXPECT_TRUE(LayerMergeCollection::isDiscovered(kMergeFood, 4));
    EXPECT_EQ(soundCount("tf_cak_towards"), 1);
    EXPECT_EQ(soundCount("tf_twe_sister"), 1) << "the drag sound plays once a drag";
    // The selection and its marker follow the merged item rather than staying on the emptied
    // source cell.
    EXPECT_EQ(board->selectedCell(), (MergeCell{2, 0}));
    EXPECT_TRUE(board->marker()->isVisible());
}

TEST_F(MergeBoardTest, DropsThatMergeNothingLeaveTheBoardAsItWas)
{
    savePlate({{4, 6, kMergeFood, 3}, {0, 0, kMergeAdventure, 16}, {1, 0, kMergeAdventure, 16}});
    MergeBoard* board = addBoard();
    const std::string before = saved("merge_plate");
    // Cell (5,7) takes no items: the last test here shows it still empty when addItem finds no
    // more room. The food therefore has to go back to (4,6).
    drag(board, {4, 6}, {5, 7});
    drag(board, {0, 0}, {1, 0});
    // The item's position is compared exactly, so the move back must have finished before the
    // checks; forty frames are two thirds of a second.
    step(40);
    EXPECT_EQ(saved("merge_plate"), before);
    EXPECT_EQ(at(board, 4, 6), (MergeItem{kMergeFood, 3}));
    EXPECT_EQ(board->itemAt(4, 6)->getPosition(), MergeBoardModel::cellPosition(4, 6)) << "back on its cell";
    EXPECT_EQ(at(board, 0, 0), (MergeItem{kMergeAdventure, 16})) << "nothing lies above the longest chain";
}

TEST_F(MergeBoardTest, MergingIntoAListedResultLeavesABubbleCopyThatStaysSixtySeconds)
{
    // A fixed seed makes the random choices repeat from run to run. The test still looks up the
    // copy's cell instead of assuming it.
    std::srand(3);
    savePlate({{0, 0, kMergeFood, 8}, {1, 0, kMergeFood, 8}, {0, 2, kMergeFood, 7}, {1, 2, kMergeFood, 7}});
    MergeBoard* board = addBoard();
    // Two sevens make an eight, which is not a listed result. The pair of eights dragged next
    // makes a nine, which is, so the two drags cover both sides of the rule on one board.
    drag(board, {0, 2}, {1, 2});
    EXPECT_TRUE(bubbleCells(board).empty()) << "(5,8) leaves no copy";

    drag(board, {0, 0}, {1, 0});
    const std::vector<MergeCell> bubbles = bubbleCells(board);
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(at(board, bubbles[0].column, bubbles[0].row), (MergeItem{kMergeFood, 9}));
    EXPECT_EQ(board->selectedCell(), bubbles[0]);
    // An entry is column*row*end, with the end as an absolute clock time and not a remaining
    // duration. At clock 1000 a new copy is saved with 1060.
    EXPECT_EQ(saved("merge_bubbles"), std::to_string(bubbles[0].column) + "*" + std::to_string(bubbles[0].row) + "*" +
                                          std::to_string(gameClockSeconds() + 60));
    EXPECT_EQ(savedCell(bubbles[0].column, bubbles[0].row), (MergeItem{kMergeFood, 9}));
    // Bubbles count for nothing the orders or the build can take.
    EXPECT_EQ(std::count(MergeBoard::ownedItems.begin(), MergeBoard::ownedItems.end(), MergeItemCount{kMergeFood, 9, 1}), 1);

    // The clock passes the end first, then a little over a second of frames runs so that the board
    // can notice it. Moving the clock alone would leave the item in place.
    advance(61.0);
    step(61);
    EXPECT_TRUE(at(board, bubbles[0].column, bubbles[0].row).isEmpty());
    EXPECT_TRUE(savedCell(bubbles[0].column, bubbles[0].row).isEmpty()) << "the board is saved when a copy goes";
    EXPECT_EQ(saved("merge_bubbles"), "");
}

TEST_F(MergeBoardTest, ABubbleCopySwapsWithItsTwinAndKeepsItsTime)
{
    const int end = gameClockSeconds() + 30;
    savePlate({{0, 0, kMergeFood, 9}, {1, 0, kMergeFood, 9}});
    // The entry is what turns the ordinary food at (0,0) into a copy, so it must be in the store
    // before the board loads.
    store()->setStringForKey("merge_bubbles", "0*0*" + std::to_string(end));
    MergeBoard* board = addBoard();
    ASSERT_TRUE(bubbleAt(board, 0, 0));
    // Equal items would normally merge into level 10, but a copy changes places with its twin
    // instead. As both cells hold the same item before and after, the bubble flags and the saved
    // entry are what show that the swap happened.
    drag(board, {0, 0}, {1, 0});
    EXPECT_EQ(at(board, 0, 0), (MergeItem{kMergeFood, 9}));
    EXPECT_EQ(at(board, 1, 0), (MergeItem{kMergeFood, 9}));
    EXPECT_FALSE(bubbleAt(board, 0, 0));
    EXPECT_TRUE(bubbleAt(board, 1, 0));
    // The cell in the entry changes but the end does not, so moving a copy cannot win it more
    // time.
    EXPECT_EQ(saved("merge_bubbles"), "1*0*" + std::to_string(end));
    EXPECT_EQ(board->itemAt(1, 0)->bubbleLook() != nullptr, true);
    EXPECT_EQ(board->itemAt(0, 0)->bubbleLook(), nullptr);
}

TEST_F(MergeBoardTest, EndedOrStrangeBubbleEntriesAreClearedWhenTheBoardLoads)
{
    const int now = gameClockSeconds();
    savePlate({{0, 0, kMergeFood, 9}, {1, 0, kMergeFood, 9}, {2, 0, kMergeFood, 9}});
    // Ended; 61 s ahead (the clock went back); running; over an empty cell; outside the grid.
    store()->setStringForKey("merge_bubbles", "0*0*" + std::to_string(now - 1) + "*1*0*" + std::to_string(now + 61) +
                                                  "*2*0*" + std::to_string(now + 20) + "*3*3*" +
                                                  std::to_string(now + 20) + "*9*9*" + std::to_string(now + 20));
    MergeBoard* board = addBoard();
    EXPECT_TRUE(at(board, 0, 0).isEmpty());
    EXPECT_TRUE(at(board, 1, 0).isEmpty());
    EXPECT_TRUE(bubbleAt(board, 2, 0));
    EXPECT_EQ(bubbleCells(board).size(), 1u);
    EXPECT_EQ(saved("merge_bubbles"), "2*0*" + std::to_string(now + 20));
    // The plate must be saved along with the entries. If the food stayed there after its entry was
    // gone, the next load would bring it back as an ordinary item.
    EXPECT_TRUE(savedCell(0, 0).isEmpty());
}

TEST_F(MergeBoardTest, ASavedBoardComesBackWholeAfterAKill)
{
    std::srand(5);
    MergeBoard* board = addBoard();
    board->addItem(kMergeCopier, 2);
    board->addBubbleCopy(kMergeShell, 6);
    board->saveBoard();
    NodeMergeChest::addChests(3, 2);
    // The plate is taken from the live model, not from the store, so the comparison after the
    // restart also proves that the model had been saved in full.
    const std::string plate = board->model().savedText();
    const std::string bubbles = saved("merge_bubbles");
    const std::vector<MergeCell> bubbleCellsBefore = bubbleCells(board);
    ASSERT_EQ(bubbleCellsBefore.size(), 1u);

    killAndRestart();
    MergeBoard* again = addBoard();
    EXPECT_EQ(again->model().savedText(), plate);
    EXPECT_EQ(bubbleCells(again), bubbleCellsBefore);
    // Equal text means equal end times: a restart does not give the copy a new sixty seconds.
    EXPECT_EQ(saved("merge_bubbles"), bubbles);
    EXPECT_EQ(NodeMergeChest::chestCount(2), 3);
    EXPECT_EQ(NodeMergeChest::chestCount(0), 2);
}

TEST_F(MergeBoardTest, AnItemDroppedOnTheStorageLeavesTheBoardAtOnce)
{
    savePlate({{3, 3, kMergeChair, 5}});
    MergeBoard* board = addBoard();
    addStorageButton(board, {650.0f, 1100.0f});
    dragTo(board, {3, 3}, engine::Vec2(650.0f, 1100.0f));
    EXPECT_EQ(soundCount("tf_pou_voronoi"), 1);
    // The storage text is three type*level pairs, with 0*0 for an empty slot. The chair is type 2
    // at level 5, hence 2*5 in front.
    EXPECT_EQ(saved("merge_storage"), "2*5*0*0*0*0") << "the chair in the first slot";
    // No frames are stepped between the drop and this check. Were the plate saved after the
    // shrinking, a kill in between would leave the chair both on the board and in the storage.
    EXPECT_TRUE(savedCell(3, 3).isEmpty()) << "saved before the item has shrunk away";

    killAndRestart();
    MergeBoard* again = addBoard();
    EXPECT_TRUE(at(again, 3, 3).isEmpty());
    LayerMergeStorage::loadContents();
    EXPECT_EQ(LayerMergeStorage::types[0], kMergeChair);
}

TEST_F(MergeBoardTest, AFullStorageSendsTheItemBackWithATip)
{
    savePlate({{3, 3, kMergeChair, 5}});
    // Three filled slots, type 1 at levels 1, 2 and 3, leave no room for the chair.
    store()->setStringForKey("merge_storage", "1*1*1*2*1*3");
    MergeBoard* board = addBoard();
    addStorageButton(board, {650.0f, 1100.0f});
    int* tips = countPosts("show_tips");
    dragTo(board, {3, 3}, engine::Vec2(650.0f, 1100.0f));
    step(40);
    EXPECT_EQ(*tips, 1);
    EXPECT_EQ(MergeTipsBanner::tipText, getStringById(424));
    EXPECT_EQ(at(board, 3, 3), (MergeItem{kMergeChair, 5}));
    EXPECT_EQ(saved("merge_storage"), "1*1*1*2*1*3");
    // A drop off the board and away from the storage returns the item too.
    dragTo(board, {3, 3}, engine::Vec2(100.0f, 1150.0f));
    EXPECT_EQ(at(board, 3, 3), (MergeItem{kMergeChair, 5}));
}

TEST_F(MergeBoardTest, PairsPulseAtIdleSecondsOneAndThreeAfterTheFirstFive)
{
    savePlate({{0, 0, kMergeFood, 2}, {6, 6, kMergeFood, 2}});
    MergeBoard* board = addBoard();
    ASSERT_EQ(board->hints().size(), 4u) << "one pair, listed from both sides, two entries each";
    MergeBoardItem* first = board->itemAt(0, 0);
    std::vector<int> pulses;
    // The loop looks once at the end of each second, so a pulse has to be still running at that
    // moment to be noted. Five quiet seconds come first, then idle seconds 1 and 3 fall on 5 + 1 =
    // 6 and 5 + 3 = 8.
    for (int second = 1; second <= 10; ++second) {
        step(60);
        if (first->getNumberOfRunningActions() > 0) {
            pulses.push_back(second);
        }
    }
    EXPECT_EQ(pulses, (std::vector<int>{6, 8})) << ::testing::PrintToString(pulses);
}

TEST_F(MergeBoardTest, ItemsComeAndGoThroughTheBoardsOwnCalls)
{
    savePlate({{0, 0, kMergeFood, 2}});
    MergeBoard* board = addBoard();
    ASSERT_TRUE(board->addItem(kMergeSand, 4));
    // The new item takes the first free cell in row order, right after the food at (0,0).
    EXPECT_EQ(savedCell(1, 0), (MergeItem{kMergeSand, 4}));
    // Kind and level must both match; a miss returns false and leaves the level 4 item for the
    // next call to remove.
    EXPECT_FALSE(board->removeItemOfKind(kMergeSand, 5));
    EXPECT_TRUE(board->removeItemOfKind(kMergeSand, 4));
    EXPECT_TRUE(savedCell(1, 0).isEmpty());
    board->removeItemAt(0, 0);
    EXPECT_TRUE(savedCell(0, 0).isEmpty());
    EXPECT_FALSE(board->addItem(16, 1)) << "no such item";
    // The board is empty again here. Its grid has 7 * 9 = 63 cells, but 59 items fill it: four
    // cells are kept out of use, (5,7) among them. The next item and the bubble copy are then both
    // refused.
    for (int i = 0; i < 59; ++i) {
        ASSERT_TRUE(board->addItem(kMergeSand, 1));
    }
    EXPECT_FALSE(board->addItem(kMergeSand, 1));
    EXPECT_TRUE(savedCell(5, 7).isEmpty());
    EXPECT_EQ(board->addBubbleCopy(kMergeShell, 6), nullptr);
}

} // namespace
