// The merge orders: how many, their periods and saved form, how they are drawn, and fulfilling
// them from the board or the storage, which pays once and only for items really taken.

#include "MergeTestSupport.h"
#include "common/GameClock.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/ItemMergeOrder.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeOrders.h"
#include "merge/LayerMergeStore.h"
#include "merge/MergeOrdersButton.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

using merge_test::scripted;

// Fixture for the orders. The helpers write the orders in the form the game reads from its store,
// so a test can choose exact orders, open the screen from the board's button and press the rows.
class LayerMergeOrdersTest : public merge_test::MergeTest {
protected:
    void SetUp() override
    {
        MergeTest::SetUp();
        // The orders are a static list that outlives a test, so orders drawn by an earlier one
        // would otherwise still be there.
        LayerMergeOrders::datas.clear();
        // The end lies 100000 seconds ahead, well past one order period of 14400 seconds, so the
        // event is still running when orders are read or drawn.
        store()->setDoubleForKey("merge_endtime", gameClockSeconds() + 100000.0);
    }
    void TearDown() override
    {
        MergeTest::TearDown();
        // Cleared again at the end, so that no orders are left in the static list for tests of
        // other fixtures in the same program.
        LayerMergeOrders::datas.clear();
    }
    // Opens the orders screen the way a player does. The button is enabled only when at least
    // three orders are open, so a test must have discovered a level-7 item first. The result is
    // null when no such screen hangs on the layer.
    LayerMergeOrders* openOrders()
    {
        auto* button = dynamic_cast<MergeOrdersButton*>(layer->getChildByName("ItemOrderIcon"));
        tapNode(button->buttonWidget());
        step(21);
        return dynamic_cast<LayerMergeOrders*>(layer->getChildByName("LayerMergeOrder"));
    }
    // Saves one set of orders for a running period.
    static void saveOrders(const std::vector<MergeOrderData>& orders)
    {
        // 1000 seconds ahead is inside the 14400-second period, so the saved orders count as
        // current. An end in the past, or more than 14400 seconds ahead, would replace them with
        // newly drawn ones.
        store()->setIntegerForKey("merge_order_end", gameClockSeconds() + 1000);
        store()->setStringForKey("merge_order_datas", MergeOrderData::toSavedText(orders));
    }
    // Takes its values in the order of the saved fields: reward, count, then type and level of the
    // first and of the second item. So 29*1*7*9*3*3 equals order(29, 1, {7, 9}, {3, 3}).
    static MergeOrderData order(int reward, int count, MergeItem first, MergeItem second)
    {
        MergeOrderData data;
        data.rewardItem = reward;
        data.rewardCount = count;
        data.itemType1 = first.type;
        data.itemLevel1 = first.level;
        data.itemType2 = second.type;
        data.itemLevel2 = second.level;
        return data;
    }
    // Hands the row's button straight to the touch handler as a BEGAN and an ENDED, so the press
    // does not depend on where the row lies on the screen. The ASSERT leaves only this helper; the
    // calling test goes on.
    void fulfil(LayerMergeOrders* orders, int row)
    {
        ItemMergeOrder* item = orders->row(row);
        ASSERT_NE(item, nullptr);
        orders->onButtonTouch(item->button(), engine::ui::Widget::TouchEventType::BEGAN);
        orders->onButtonTouch(item->button(), engine::ui::Widget::TouchEventType::ENDED);
    }
};

TEST_F(LayerMergeOrdersTest, TheDiscoveriesOpenThreeToSevenOrders)
{
    struct Case {
        MergeItem discovered;
        int orders;
    };
    // Each case discovers a single item, so the number of orders follows from the level reached
    // and not from how many items were found: sand 6 opens none, sand 7 three, level 9 four, level
    // 13 five and level 14 seven.
    const Case cases[] = {{{1, 6}, 0}, {{1, 7}, 3}, {{7, 9}, 4}, {{8, 13}, 5}, {{7, 14}, 7}};
    for (const Case& c : cases) {
        // Without the reset the discoveries of earlier cases would add up and a lower case could
        // pass on a higher one's level.
        LayerMergeCollection::reset();
        LayerMergeCollection::setDiscovered(c.discovered.type, c.discovered.level, true);
        EXPECT_EQ(LayerMergeOrders::orderCount(), c.orders) << c.discovered.type << "," << c.discovered.level;
    }
}

TEST_F(LayerMergeOrdersTest, ThreeOrdersAreTwoLevelSevenOrdersAroundACopierOrder)
{
    LayerMergeCollection::setDiscovered(1, 7, true);
    // The orders are drawn with std::rand, so the rules are checked for several fixed seeds; a
    // failure can be repeated with the same seed.
    for (unsigned seed : {1u, 5u, 99u}) {
        std::srand(seed);
        LayerMergeOrders::generateOrders();
        ASSERT_EQ(LayerMergeOrders::datas.size(), 3u);
        const MergeOrderData& copier = LayerMergeOrders::datas[1];
        EXPECT_EQ(copier.rewardItem, kItemReward29);
        EXPECT_TRUE(copier.itemType1 == kMergeVacation || copier.itemType1 == kMergeTasty);
        // The copier order's level is tied to its reward: two copiers ask for a level-10 item, one
        // copier for a level-9 item.
        EXPECT_EQ(copier.itemLevel1, copier.rewardCount == 2 ? 10 : 9);
        for (int i : {0, 2}) {
            const MergeOrderData& ordinary = LayerMergeOrders::datas[static_cast<std::size_t>(i)];
            EXPECT_EQ(ordinary.itemLevel1, 7);
            EXPECT_EQ(ordinary.itemType1, 1) << "sand 7 is the only one discovered";
            std::vector<GameItem> kinds;
            std::vector<int> amounts;
            // rewardsOf fills two lists that belong together by index. Finding the reward's place
            // in the first and comparing the amount at the same place in the second shows that
            // reward and count were drawn as one entry.
            LayerMergeOrders::rewardsOf(7, kinds, amounts);
            const auto at = std::find(kinds.begin(), kinds.end(), ordinary.rewardItem);
            ASSERT_NE(at, kinds.end());
            EXPECT_EQ(amounts[static_cast<std::size_t>(at - kinds.begin())], ordinary.rewardCount);
            EXPECT_GE(ordinary.itemLevel2, 1);
            EXPECT_LE(ordinary.itemLevel2, 5);
        }
    }
    // generateOrders saves what it draws, so the store holds the orders of the last seed without a
    // separate save.
    EXPECT_EQ(saved("merge_order_datas"), MergeOrderData::toSavedText(LayerMergeOrders::datas));
}

TEST_F(LayerMergeOrdersTest, SevenOrdersSkipLevelTwelveAndReadThirteenAsSeven)
{
    LayerMergeCollection::setDiscovered(7, 14, true);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        LayerMergeOrders::generateOrders();
        ASSERT_EQ(LayerMergeOrders::datas.size(), 7u);
        for (std::size_t i = 0; i < 7; ++i) {
            // Order 1 is the copier order, whose level follows its own rule, so only the ordinary
            // orders are held to the skipped levels.
            if (i != 1) {
                EXPECT_NE(LayerMergeOrders::datas[i].itemLevel1, 12);
                EXPECT_NE(LayerMergeOrders::datas[i].itemLevel1, 13);
            }
        }
    }
    // Order 0 draws its level first: 6 gives 7 + 6 = 13, which makes a level-7 order.
    LayerMergeOrders::generateOrders(scripted({6, 0, 0, 0, 0}));
    EXPECT_EQ(LayerMergeOrders::datas[0].itemLevel1, 7);
    EXPECT_EQ(LayerMergeOrders::datas[0].rewardItem, kItemBlueBall) << "the first entry of the level-7 row";
    EXPECT_EQ(LayerMergeOrders::datas[0].rewardCount, 5);
    // A draw of 12 is drawn again.
    LayerMergeOrders::generateOrders(scripted({5, 1}));
    // The script's 5 gives 7 + 5 = 12, which is refused, and the 1 that follows gives 7 + 1 = 8.
    EXPECT_EQ(LayerMergeOrders::datas[0].itemLevel1, 8);
}

TEST_F(LayerMergeOrdersTest, APeriodRunsFourHoursAndAnEndedOneBringsNewOrders)
{
    LayerMergeCollection::setDiscovered(1, 7, true);
    store()->setIntegerForKey("merge_order_end", gameClockSeconds() - 5);
    store()->setStringForKey("merge_order_datas", "");
    // Asking for the time left is what starts the new period: the call moves the end, draws the
    // orders and saves them. The checks below look at these effects, so they must come after it.
    EXPECT_EQ(LayerMergeOrders::secondsLeft(), 14400);
    EXPECT_EQ(store()->getIntegerForKey("merge_order_end", 0), gameClockSeconds() + 14400);
    EXPECT_EQ(LayerMergeOrders::datas.size(), 3u);
    EXPECT_FALSE(saved("merge_order_datas").empty());
    // 14400 seconds are exactly four hours. This second call finds the new period running and
    // leaves it alone.
    EXPECT_EQ(formatCountdown(LayerMergeOrders::secondsLeft()), "04:00:00");
    // An end more than four hours ahead (the clock went back) starts a new period too.
    store()->setIntegerForKey("merge_order_end", gameClockSeconds() + 14401);
    EXPECT_EQ(LayerMergeOrders::secondsLeft(), 14400);
}

TEST_F(LayerMergeOrdersTest, SavedOrdersAreReadSixFieldsAtATime)
{
    LayerMergeCollection::setDiscovered(1, 7, true);
    store()->setIntegerForKey("merge_order_end", gameClockSeconds() + 1000);
    // The fields split into 14*4000*1*7*2*1, 3*2*4*7*5*2 and 29*1*7*9*3*3, with 8*8 left over,
    // which is too little for a fourth order.
    store()->setStringForKey("merge_order_datas", "14*4000*1*7*2*1*3*2*4*7*5*2*29*1*7*9*3*3*8*8");
    LayerMergeOrders::loadOrders();
    ASSERT_EQ(LayerMergeOrders::datas.size(), 3u) << "20 fields: three orders, the last two fields ignored";
    EXPECT_EQ(LayerMergeOrders::datas[2], order(29, 1, {7, 9}, {3, 3}));
    // Too short a text is no orders: new ones are drawn.
    LayerMergeOrders::datas.clear();
    store()->setStringForKey("merge_order_datas", "14*4000*1*7");
    LayerMergeOrders::loadOrders();
    EXPECT_EQ(LayerMergeOrders::datas.size(), 3u);
    EXPECT_NE(saved("merge_order_datas"), "14*4000*1*7");
}

TEST_F(LayerMergeOrdersTest, AFulfilledOrderPaysOnceForItemsReallyTaken)
{
    LayerMergeCollection::setDiscovered(1, 7, true);
    // Order 0 asks for sand 7 and chair 1. The sand lies on the board and the chair in storage
    // slot 0, so fulfilling it has to take from both places.
    savePlate({{0, 0, kMergeSand, 7}});
    store()->setStringForKey("merge_storage", "2*1*0*0*0*0");
    saveOrders({order(kItemCoins, 4000, {1, 7}, {2, 1}), order(kItemReward29, 1, {7, 9}, {3, 3}),
                order(kItemLightning, 2, {1, 7}, {5, 2})});
    openLayer();
    LayerMergeOrders* orders = openOrders();
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->row(0)->held1()->getString(), "1");
    // Text 437 goes with an order whose two items are held; text 443 with one whose items are
    // missing, here type 7 level 9 and type 3 level 3.
    EXPECT_EQ(orders->row(0)->label()->getString(), getStringById(437));
    EXPECT_EQ(orders->row(1)->label()->getString(), getStringById(443));
    EXPECT_FALSE(orders->row(3)->row()->isVisible()) << "three orders, three rows";

    fulfil(orders, 0);
    // The 5000 coins are the fixture's starting amount, as this test sets none itself.
    EXPECT_EQ(ItemCoins::coins(), 5000 + 4000) << "paid at the tap";
    EXPECT_TRUE(savedCell(0, 0).isEmpty()) << "the sand from the board";
    EXPECT_EQ(saved("merge_storage"), "0*0*0*0*0*0") << "the chair from the storage";
    EXPECT_EQ(orders->row(0)->held1()->getString(), "0") << "counted again at once";
    EXPECT_EQ(orders->row(0)->held2()->getString(), "0");
    EXPECT_EQ(LayerMergeOrders::datas.size(), 3u) << "the order stays";

    // Pressed again with nothing held: no second payment, the screen goes back to the board.
    fulfil(orders, 0);
    EXPECT_EQ(ItemCoins::coins(), 9000);
    // After the restart only the saved state counts: the payment and the removal of both items
    // must have been written together, or the player would have the reward and the items as well.
    killAndRestart();
    EXPECT_EQ(ItemCoins::coins(), 9000);
    EXPECT_TRUE(savedCell(0, 0).isEmpty());
}

TEST_F(LayerMergeOrdersTest, ItemsFromTheStorageAreCountedAgainAfterEachOrder)
{
    LayerMergeCollection::setDiscovered(1, 7, true);
    savePlate({{0, 0, kMergeFood, 1}});
    // Sand 7 and chair 1 lie in slots 0 and 1 and the board holds only a food, so everything the
    // first order needs comes out of the storage.
    store()->setStringForKey("merge_storage", "1*7*2*1*0*0");
    saveOrders({order(kItemLightning, 2, {1, 7}, {2, 1}), order(kItemReward29, 1, {7, 9}, {3, 3}),
                order(kItemLightning, 2, {1, 6}, {5, 2})});
    openLayer();
    LayerMergeOrders* orders = openOrders();
    const int before = ItemInventory::itemCount(kItemLightning);
    // The first press empties both slots and pays 2. If the next presses relied on counts taken
    // when the screen opened, they would pay again and the total would rise by 6.
    fulfil(orders, 0);
    fulfil(orders, 0);
    fulfil(orders, 0);
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), before + 2) << "once, however often it is pressed";
    EXPECT_EQ(saved("merge_storage"), "0*0*0*0*0*0");
}

TEST_F(LayerMergeOrdersTest, ACopierRewardNeedsRoomAndTakesNothingWithout)
{
    LayerMergeCollection::setDiscovered(1, 7, true);
    std::string plate;
    // The plate is written by hand, row by row with seven columns: the order's two items at (0,0)
    // and (1,0), an empty cell at (2,0) and sand 1 elsewhere. The four corner cells hold nothing,
    // so 58 of the 59 usable cells are filled.
    for (int i = 0; i < 63; ++i) {
        plate += i == 0 ? "7*14*" : (i == 1 ? "3*3*" : (i == 2 ? "0*0*" : "1*1*"));
    }
    store()->setStringForKey("merge_plate", plate);
    saveOrders({order(kItemCoins, 4000, {1, 7}, {2, 1}), order(kItemReward31, 2, {7, 14}, {3, 3}),
                order(kItemCoins, 4000, {1, 7}, {5, 2})});
    openLayer();
    LayerMergeOrders* orders = openOrders();
    ASSERT_EQ(layer->board()->model().freeCellCount(), 1);
    // Two copiers need two free cells before the order's items are taken. Only one is free, so the
    // press is refused with the tip, although removing the two items would have made three.
    fulfil(orders, 1);
    EXPECT_EQ(MergeTipsBanner::tipText, getStringById(423));
    EXPECT_EQ(savedCell(0, 0), (MergeItem{7, 14}));
    EXPECT_EQ(savedCell(1, 0), (MergeItem{3, 3}));

    // One copier fits once the two items are gone.
    const int copiersBefore = ItemInventory::itemCount(kItemReward31);
    // The order is changed both in memory and in the store, so the two agree whichever of them the
    // press reads.
    LayerMergeOrders::datas[1].rewardCount = 1;
    store()->setStringForKey("merge_order_datas", MergeOrderData::toSavedText(LayerMergeOrders::datas));
    fulfil(orders, 1);
    EXPECT_EQ(savedItemCount(), 58 - 2 + 1);
    // The reward kItemReward31 appears on the board as a copier of level 3; a column of 0 or more
    // means that one was found.
    EXPECT_EQ(layer->board()->model().findItem(kMergeCopier, 3).column >= 0, true) << "a copier of level 3";
    // The copier is also added to the inventory's count, besides lying on the board.
    EXPECT_EQ(ItemInventory::itemCount(kItemReward31), copiersBefore + 1);
}

TEST_F(LayerMergeOrdersTest, NewOrdersForFiveHundredCoinsOrTheShop)
{
    LayerMergeCollection::setDiscovered(1, 7, true);
    // One coin short of the price of 500.
    store()->setIntegerForKey("goldCount", 499);
    openLayer();
    LayerMergeOrders* orders = openOrders();
    tapNode(orders->refreshOrdersButton());
    EXPECT_NE(dynamic_cast<LayerMergeStore*>(layer->getChildByName("LayerMergeStore")), nullptr);
    EXPECT_EQ(ItemCoins::coins(), 499);
    // The shop is taken away so that the second tap is made on the orders screen alone.
    layer->getChildByName("LayerMergeStore")->removeFromParent();

    store()->setIntegerForKey("goldCount", 500);
    // The end is noted before the purchase, because buying replaces the orders but must not
    // lengthen or restart the period.
    const int end = store()->getIntegerForKey("merge_order_end", 0);
    std::srand(77);
    tapNode(orders->refreshOrdersButton());
    EXPECT_EQ(ItemCoins::coins(), 0);
    EXPECT_EQ(store()->getIntegerForKey("merge_order_end", 0), end) << "the period goes on";
    EXPECT_EQ(saved("merge_order_datas"), MergeOrderData::toSavedText(LayerMergeOrders::datas));
}

TEST_F(LayerMergeOrdersTest, TheButtonIsLockedUntilThreeOrdersAndDotsAHeldOne)
{
    // A single food and no discovery: no orders are open, so the button starts out locked.
    savePlate({{6, 6, kMergeFood, 1}});
    openLayer();
    auto* button = dynamic_cast<MergeOrdersButton*>(layer->getChildByName("ItemOrderIcon"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->buttonWidget()->isEnabled());
    EXPECT_TRUE(button->lock()->isVisible());
    EXPECT_FALSE(button->dot()->isVisible());

    LayerMergeCollection::setDiscovered(1, 7, true);
    saveOrders({order(kItemCoins, 4000, {1, 7}, {2, 1}), order(kItemReward29, 1, {7, 9}, {3, 3}),
                order(kItemCoins, 4000, {1, 7}, {5, 2})});
    // Sand 7 is only half of order 0, so the button unlocks without a dot. The chair added below
    // completes the pair and brings the dot.
    layer->board()->addItem(1, 7);
    EXPECT_TRUE(button->buttonWidget()->isEnabled());
    EXPECT_FALSE(button->lock()->isVisible());
    EXPECT_FALSE(button->dot()->isVisible());
    layer->board()->addItem(2, 1);
    EXPECT_TRUE(button->dot()->isVisible());
}

TEST_F(LayerMergeOrdersTest, DamagedSavedOrdersCanNeverBeFulfilled)
{
    LayerMergeCollection::setDiscovered(1, 7, true);
    savePlate({{0, 0, kMergeSand, 7}, {1, 0, 2, 1}});
    // The first two orders ask for exactly the items on the board, so only the damage can stop
    // them: a reward of 99 and a reward count of 0. The third asks for level 70, which no chain
    // reaches.
    saveOrders({order(99, 4000, {1, 7}, {2, 1}), order(kItemCoins, 0, {1, 7}, {2, 1}), order(kItemCoins, 100, {1, 70}, {2, 1})});
    openLayer();
    LayerMergeOrders* orders = openOrders();
    for (int row = 0; row < 3; ++row) {
        fulfil(orders, row);
    }
    EXPECT_EQ(ItemCoins::coins(), 5000);
    EXPECT_EQ(savedCell(0, 0), (MergeItem{kMergeSand, 7}));
    // The presses neither repair, redraw nor drop the damaged orders; the saved text stays the
    // same to the last field.
    EXPECT_EQ(saved("merge_order_datas"), MergeOrderData::toSavedText({order(99, 4000, {1, 7}, {2, 1}),
                                                                       order(kItemCoins, 0, {1, 7}, {2, 1}),
                                                                       order(kItemCoins, 100, {1, 70}, {2, 1})}))
        << "kept as saved";
}

} // namespace
