// The merge storage: its slots and prices, the saved contents, and the popup that sells slots
// and gives items back to the board.

#include "MergeTestSupport.h"
#include "common/GameClock.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/ItemMergeStorageSlot.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeStorage.h"
#include "merge/LayerMergeStore.h"
#include "merge/MergeStorageButton.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

// Fixture for the storage. Some tests call the static slot and content functions on the saved text
// alone, others open the popup through the layer's storage button. Both work on the same saved
// values, which is why they can be checked side by side.
class LayerMergeStorageTest : public merge_test::MergeTest {
protected:
    void SetUp() override
    {
        MergeTest::SetUp();
        startSeason();
    }
    // The popup hangs on the content node, not on the layer itself as the shop does. The steps
    // after the lookup let it finish opening before a test taps in it.
    LayerMergeStorage* openStorage()
    {
        tapNode(childByEntry(layer->storageButton()->layoutNode(), 3743));
        auto* popup = dynamic_cast<LayerMergeStorage*>(layer->contentNode()->getChildByName("LayerMergeStorage"));
        step(21);
        return popup;
    }
    // Cells are named by their slot index. A missing cell gives null, which the tests use to show
    // that a slot is not offered at all.
    static ItemMergeStorageSlot* cell(LayerMergeStorage* popup, int i)
    {
        return dynamic_cast<ItemMergeStorageSlot*>(popup->scrollView()->getChildByName(std::to_string(i)));
    }
};

TEST_F(LayerMergeStorageTest, SlotPricesRiseAndRepeatInBlocksOfSeven)
{
    struct Case {
        int index;
        int price;
    };
    // The blocks of seven start at index 18. Index 25, seven further on, costs 2000000, twice the
    // 1000000 of index 18. The prices can fall from one block to the next: 24 costs 5000000 and 25
    // less than half of that.
    const Case cases[] = {{0, 0},        {3, 100},        {4, 500},        {17, 500000},    {18, 1000000},
                          {19, 1500000}, {24, 5000000},   {25, 2000000},   {99, 36000000},  {100, 48000000}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMergeStorage::slotPrice(c.index), c.price) << c.index;
    }
    struct Height {
        int count;
        float height;
    };
    // Up to 17 slots the height stays at 609. The larger ones fit 123 for each full four slots
    // plus 131: 18 gives 4 * 123 + 131 = 623 and 21 gives 5 * 123 + 131 = 746.
    for (const Height& h : {Height{3, 609.0f}, Height{17, 609.0f}, Height{18, 623.0f}, Height{21, 746.0f}}) {
        EXPECT_FLOAT_EQ(LayerMergeStorage::contentHeight(h.count), h.height) << h.count;
    }
    EXPECT_EQ(LayerMergeStorage::cellPosition(5, 609.0f), engine::Vec2(195.0f, 421.0f));
}

TEST_F(LayerMergeStorageTest, TheSlotCountStaysWithinThreeAndAHundred)
{
    EXPECT_EQ(LayerMergeStorage::slotCount(), 3);
    int* changes = countPosts("merge_storage_count_changed");
    // Both calls run into a limit, yet each posts the change, so the counter ends at 2 even though
    // the first call leaves the count at 3.
    LayerMergeStorage::addSlots(-10);
    EXPECT_EQ(LayerMergeStorage::slotCount(), 3);
    LayerMergeStorage::addSlots(500);
    EXPECT_EQ(LayerMergeStorage::slotCount(), 100);
    EXPECT_EQ(*changes, 2);
    // The count is limited when it is read as well, so a value written past addSlots cannot give
    // more than 100 slots.
    store()->setIntegerForKey("merge_storage_count", 1000);
    EXPECT_EQ(LayerMergeStorage::slotCount(), 100) << "a strange saved count reads within the range";
}

TEST_F(LayerMergeStorageTest, ContentsAreReadInPairsAndWrittenBackWhole)
{
    struct Case {
        const char* saved;
        std::vector<int> types;
        std::vector<int> levels;
    };
    // Short texts are filled up with empty slots to the three owned. A type without a level, the 7
    // in the third case, is dropped. A field that is no number reads as 0 while its partner stays,
    // so x*2 becomes type 0, level 2. Longer texts keep their extra pairs.
    const Case cases[] = {
        {"", {0, 0, 0}, {0, 0, 0}},
        {"4*2*0*0*0*0", {4, 0, 0}, {2, 0, 0}},
        {"4*2*7", {4, 0, 0}, {2, 0, 0}},
        {"x*2*5*y", {0, 5, 0}, {2, 0, 0}},
        {"1*1*2*2*3*3*4*4", {1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        store()->setStringForKey("merge_storage", c.saved);
        LayerMergeStorage::loadContents();
        EXPECT_EQ(LayerMergeStorage::types, c.types) << c.saved;
        EXPECT_EQ(LayerMergeStorage::levels, c.levels) << c.saved;
    }
    // The fourth pair lies beyond the three owned slots: it stays saved but owns nothing.
    LayerMergeStorage::saveContents();
    EXPECT_EQ(saved("merge_storage"), "1*1*2*2*3*3*4*4");
    MergeBoard::ownedItems.clear();
    LayerMergeStorage::appendOwnedItems();
    EXPECT_EQ(MergeBoard::ownedItems.size(), 3u);
    // Type 4 level 4 lies only in the fourth pair, outside the owned slots, so it cannot be taken
    // out.
    EXPECT_FALSE(LayerMergeStorage::removeItem(4, 4));
}

TEST_F(LayerMergeStorageTest, ItemsFillTheLowestFreeSlotAndLeaveTheLowestMatch)
{
    EXPECT_TRUE(LayerMergeStorage::hasFreeSlot());
    EXPECT_TRUE(LayerMergeStorage::addItem(4, 2));
    EXPECT_TRUE(LayerMergeStorage::addItem(5, 3));
    EXPECT_TRUE(LayerMergeStorage::addItem(4, 2));
    EXPECT_FALSE(LayerMergeStorage::hasFreeSlot());
    EXPECT_FALSE(LayerMergeStorage::addItem(1, 1));
    EXPECT_EQ(saved("merge_storage"), "4*2*5*3*4*2");
    // Slots 0 and 2 both hold type 4 level 2; only the lower one is emptied.
    EXPECT_TRUE(LayerMergeStorage::removeItem(4, 2));
    EXPECT_EQ(saved("merge_storage"), "0*0*5*3*4*2");
    EXPECT_FALSE(LayerMergeStorage::removeItem(5, 4));
    // Slot 0 is free at this point, so the refusal comes from the type and not from a lack of
    // room.
    EXPECT_FALSE(LayerMergeStorage::addItem(16, 1)) << "no such item";
    LayerMergeStorage::clearSlot(2);
    // There is no slot 7, and clearing it changes nothing.
    LayerMergeStorage::clearSlot(7);
    EXPECT_EQ(saved("merge_storage"), "0*0*5*3*0*0");

    store()->setStringForKey("merge_storage", "4*2*0*0*0*0");
    MergeBoard::ownedItems.clear();
    LayerMergeStorage::loadContents();
    LayerMergeStorage::appendOwnedItems();
    // Empty owned slots are listed too, as type 0 and level 0, so the list grows by the number of
    // owned slots and not by the number of items.
    EXPECT_EQ(MergeBoard::ownedItems, (std::vector<MergeItemCount>{{4, 2, 1}, {0, 0, 1}, {0, 0, 1}}));
}

TEST_F(LayerMergeStorageTest, AFreshStorageShowsThreeEmptySlotsAndSellsTheFourth)
{
    openLayer();
    LayerMergeStorage* popup = openStorage();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(cell(popup, i), nullptr);
        // An owned, empty slot has nothing to give back, so it can be neither pressed nor bought.
        EXPECT_FALSE(cell(popup, i)->slotButton()->isEnabled());
        EXPECT_FALSE(cell(popup, i)->buyButton()->isVisible());
    }
    ASSERT_NE(cell(popup, 3), nullptr);
    EXPECT_TRUE(cell(popup, 3)->buyButton()->isVisible());
    EXPECT_EQ(cell(popup, 3)->priceLabel()->getString(), "100");
    // Only the next slot is for sale; the ones after it get no cell until it has been bought.
    EXPECT_EQ(cell(popup, 4), nullptr);
    EXPECT_EQ(popup->scrollView()->getInnerContainerSize().height, 609.0f);
}

TEST_F(LayerMergeStorageTest, ASlotIsBoughtWithExactlyItsPriceOrTheShopOpens)
{
    // One coin less than the 100 that slot index 3 costs.
    store()->setIntegerForKey("goldCount", 99);
    openLayer();
    LayerMergeStorage* popup = openStorage();
    tapNode(cell(popup, 3)->buyButton());
    EXPECT_NE(dynamic_cast<LayerMergeStore*>(layer->getChildByName("LayerMergeStore")), nullptr);
    EXPECT_EQ(LayerMergeStorage::slotCount(), 3);
    EXPECT_EQ(ItemCoins::coins(), 99);
    layer->getChildByName("LayerMergeStore")->removeFromParent();

    store()->setIntegerForKey("goldCount", 100);
    tapNode(cell(popup, 3)->buyButton());
    EXPECT_EQ(ItemCoins::coins(), 0);
    EXPECT_EQ(LayerMergeStorage::slotCount(), 4);
    EXPECT_FALSE(cell(popup, 3)->buyButton()->isVisible()) << "now an owned, empty slot";
    // The purchase adds the next cell to the open popup, so the sale moves on from index 3 to
    // index 4.
    ASSERT_NE(cell(popup, 4), nullptr);
    EXPECT_EQ(cell(popup, 4)->priceLabel()->getString(), "500");
}

TEST_F(LayerMergeStorageTest, TheHundredthSlotIsTheLastOneSold)
{
    // With 99 slots owned, the cell for sale has index 99 and costs 36000000.
    store()->setIntegerForKey("merge_storage_count", 99);
    store()->setIntegerForKey("goldCount", 100000000);
    openLayer();
    LayerMergeStorage* popup = openStorage();
    // The last cell lies at the bottom of the scrolled content, so it is brought into view before
    // it is tapped.
    popup->scrollView()->jumpToBottom();
    step();
    tapNode(cell(popup, 99)->buyButton());
    EXPECT_EQ(LayerMergeStorage::slotCount(), 100);
    EXPECT_EQ(ItemCoins::coins(), 100000000 - 36000000);
    EXPECT_EQ(cell(popup, 100), nullptr) << "no cell sells a slot that cannot be added";
    // Opening the storage again builds the cells from the saved count, a different path from
    // adding one after a purchase, and must not offer index 100 either.
    popup->removeFromParent();
    LayerMergeStorage* again = openStorage();
    EXPECT_EQ(cell(again, 100), nullptr);
    EXPECT_FLOAT_EQ(again->scrollView()->getInnerContainerSize().height, 123.0f * 25 + 131.0f);
}

TEST_F(LayerMergeStorageTest, AStoredItemGoesBackToTheBoardInOneStep)
{
    store()->setStringForKey("merge_storage", "6*4*0*0*0*0");
    // The food occupies (0,0), so the stored item goes to the next free cell, (1,0).
    savePlate({{0, 0, kMergeFood, 1}});
    openLayer();
    LayerMergeStorage* popup = openStorage();
    EXPECT_TRUE(cell(popup, 0)->slotButton()->isEnabled());
    EXPECT_TRUE(cell(popup, 0)->itemSprite()->isVisible());
    tapNode(cell(popup, 0)->slotButton());
    EXPECT_EQ(soundCount("tf_blo_smtp"), 1);
    EXPECT_EQ(savedCell(1, 0), (MergeItem{6, 4}));
    EXPECT_EQ(saved("merge_storage"), "0*0*0*0*0*0");
    // The owned list must be renewed in the same step. An entry left over from the slot would
    // count the item twice, once stored and once on the board.
    EXPECT_EQ(std::count(MergeBoard::ownedItems.begin(), MergeBoard::ownedItems.end(), MergeItemCount{6, 4, 1}), 1)
        << "owned once, on the board";
    step(20);
    EXPECT_FALSE(cell(popup, 0)->slotButton()->isEnabled());
    // Board and storage were saved together at the tap, so the restart neither loses nor doubles
    // the item.
    killAndRestart();
    EXPECT_EQ(savedCell(1, 0), (MergeItem{6, 4}));
    EXPECT_EQ(saved("merge_storage"), "0*0*0*0*0*0");
}

TEST_F(LayerMergeStorageTest, AFullBoardKeepsTheItemInItsSlot)
{
    // All 63 pairs are sand 1. The corner ignores its four, which leaves the 59 usable cells full.
    std::string plate;
    for (int i = 0; i < 63; ++i) {
        plate += "1*1*";
    }
    store()->setStringForKey("merge_plate", plate);
    store()->setStringForKey("merge_storage", "6*4*0*0*0*0");
    openLayer();
    LayerMergeStorage* popup = openStorage();
    tapNode(cell(popup, 0)->slotButton());
    EXPECT_EQ(MergeTipsBanner::tipText, getStringById(423));
    // The slot is emptied only when the item has found a cell, so here it stays saved and the slot
    // can be pressed again.
    EXPECT_EQ(saved("merge_storage"), "6*4*0*0*0*0");
    EXPECT_TRUE(cell(popup, 0)->slotButton()->isEnabled());
}

} // namespace
