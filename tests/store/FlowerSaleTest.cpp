/*
 * Checks the flower sale from its opening to its delivery: when it opens by itself, how slots are
 * picked, what a bundle then holds, and how often it can be bought. The sale keeps its picks and
 * counters in static configs beside a static end time, so the fixture resets both around each
 * test. A buy tap either opens the picker for an open slot or sends a request to the host. Only a
 * reported and granted purchase raises the count. The picker and the complete popup learn their
 * bundle through static indices, which must be set before they open.
 */
#include "store/LayerFlowerSale.h"

#include "StoreTestSupport.h"
#include "store/LayerFlowerSaleComplete.h"
#include "store/LayerFlowerSaleSelect.h"
#include "stores/LayoutLookup.h"
#include "stores/SavedIntList.h"

namespace {

class FlowerSaleTest : public store_test::StoreTest {
protected:
    // The sale's statics are set after the base set-up. The end time is a full day ahead, so a
    // test that needs another time left must set its own.
    void SetUp() override
    {
        store_test::StoreTest::SetUp();
        LayerFlowerSale::configs.clear();
        LayerFlowerSale::endTime = now() + 86400;
        LayerFlowerSale::reset();
        base = runBaseScene();
    }
    // Statics outlive a test, so the picks and the end time are cleared here to keep them out of
    // the tests that follow.
    void TearDown() override
    {
        LayerFlowerSale::configs.clear();
        LayerFlowerSale::endTime = -1;
        store_test::StoreTest::TearDown();
    }
    // Steps a whole second, longer than the half second after which a sale without picks opens its
    // picker. A test that wants no picker in the way must set a pick first.
    LayerFlowerSale* openSale()
    {
        LayerFlowerSale* sale = LayerFlowerSale::create();
        scene->addChild(sale, 0, stringTableEntry(LayerFlowerSale::kNameEntry));
        stepSeconds(1.0f);
        return sale;
    }
    static engine::Node* row(LayerFlowerSale* sale, int bundle)
    {
        return childByEntries(sale->layoutNode(), {2, 111})->getChildByName("Row" + std::to_string(bundle));
    }
    // Bundles and slots both count from 0, and the numbers go straight into the node names.
    static engine::Node* slotButton(LayerFlowerSale* sale, int bundle, int slot)
    {
        return childByEntry(row(sale, bundle)->getChildByName("StreakStep" + std::to_string(slot)), 2434);
    }
    // Null when no picker is open, which the tests use to check that it is closed.
    LayerFlowerSaleSelect* picker() const
    {
        return dynamic_cast<LayerFlowerSaleSelect*>(childNamed(LayerFlowerSaleSelect::kNodeName));
    }
    // Gives every slot of the bundle option 1, so that a buy tap goes through instead of opening
    // the picker.
    void pickAll(int bundle)
    {
        for (int slot = 0; slot < LayerFlowerSale::slotCount(bundle); ++slot) {
            LayerFlowerSale::setPick(bundle, slot, 1);
        }
    }

    SceneBase* base = nullptr;
};

TEST_F(FlowerSaleTest, TheSaleOpensByItselfEachHourOnlyWhileItWasShownInEveryHourBefore)
{
    struct Case {
        int secondsLeft;
        int shown;
        bool opens;
    };
    // The number shown must match the hours already begun. With 82800 s left the first hour still
    // runs and 0 is right; with 82799 s the second has begun and 1 is needed. Past the end 23 is
    // still enough, and at exactly 86400 s the sale does not open yet.
    const Case cases[] = {
        {86399, 0, true}, {82800, 0, true}, {86400, 0, false}, {82799, 0, false},
        {82799, 1, true}, {79200, 1, true}, {3599, 23, true}, {3599, 22, false},
        {-10, 23, true}, {-10, 22, false},
    };
    for (const Case& c : cases) {
        LayerFlowerSale::endTime = now() + c.secondsLeft;
        // This entry holds how many times the sale has been shown.
        LayerFlowerSale::configs[12] = c.shown;
        EXPECT_EQ(LayerFlowerSale::shouldShow(), c.opens) << c.secondsLeft << " s left, shown " << c.shown;
    }
}

TEST_F(FlowerSaleTest, ABundlePaysItsCoinsAndItsPicksAndAnUnpickedSlotItsFirstOption)
{
    // Item 0 of a bundle is its coins, so slot 0 is item 1. Slot 2 is left without a pick, and
    // item 3 must then be its first option.
    LayerFlowerSale::setPick(2, 0, 3);
    LayerFlowerSale::setPick(2, 1, 0);
    const Item coins = LayerFlowerSale::bundleItem(2, 0);
    EXPECT_EQ(coins.kind, kItemCoins);
    EXPECT_EQ(coins.count, 66000);
    EXPECT_EQ(LayerFlowerSale::bundleItem(2, 1).kind, kItemBoardBoosters);
    EXPECT_EQ(LayerFlowerSale::bundleItem(2, 1).count, 28);
    EXPECT_EQ(LayerFlowerSale::bundleItem(2, 2).kind, kItemBlueBall);
    const Item unpicked = LayerFlowerSale::bundleItem(2, 3);
    EXPECT_EQ(unpicked.kind, kItemCoins);
    EXPECT_EQ(unpicked.count, 24000);
    // Saved picks that are no option of their bundle read as none.
    LayerFlowerSale::configs[0] = 3;
    LayerFlowerSale::configs[1] = 57;
    EXPECT_EQ(LayerFlowerSale::pickOf(0, 0), LayerFlowerSale::kNoPick);
    // Item 2 belongs to slot 1, which has no valid pick and so gives its first option, not an
    // empty item.
    EXPECT_EQ(LayerFlowerSale::bundleItem(0, 2).kind, kItemLightning);
    LayerFlowerSale::setPick(0, 2, 0);
    EXPECT_EQ(LayerFlowerSale::pickOf(0, 2), LayerFlowerSale::kNoPick) << "bundle 0 has no third slot";
}

TEST_F(FlowerSaleTest, TheFirstOpeningOfARunAsksForTheFirstPickAfterHalfASecond)
{
    LayerFlowerSale* sale = LayerFlowerSale::create();
    scene->addChild(sale, 0, stringTableEntry(LayerFlowerSale::kNameEntry));
    // 0.45 s lies just before the half second and a further 0.1 s just after it.
    stepSeconds(0.45f);
    EXPECT_EQ(picker(), nullptr);
    stepSeconds(0.1f);
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(LayerFlowerSaleSelect::index, 0);
    EXPECT_EQ(LayerFlowerSaleSelect::subIndex, 0);
    // Both popups are removed so that a picker found later could only come from the second sale.
    sale->removeFromParent();
    picker()->removeFromParent();

    // One pick in any bundle is enough: here bundle 1 has it, and the picker for bundle 0 stays
    // closed.
    LayerFlowerSale::setPick(1, 0, 2);
    openSale();
    EXPECT_EQ(picker(), nullptr) << "once a pick exists the sale waits";
}

TEST_F(FlowerSaleTest, BuyingWithASlotUnpickedOpensItsPickerAndAPickIsShownInTheSlot)
{
    // Slots 0 and 1 are picked and slot 2 is not, so the buy tap must lead to index 2, slot 2, and
    // send nothing to the host.
    LayerFlowerSale::setPick(2, 0, 1);
    LayerFlowerSale::setPick(2, 1, 1);
    LayerFlowerSale* sale = openSale();
    tapNode(childByEntry(row(sale, 2), 893));
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(LayerFlowerSaleSelect::index, 2);
    EXPECT_EQ(LayerFlowerSaleSelect::subIndex, 2);
    EXPECT_TRUE(host->messages().empty());

    engine::Node* options = childByEntries(picker()->layoutNode(), {2446, 1198});
    stepSeconds(0.5f);
    tapNode(childByEntry(options->getChildByName("FrameNormal3"), 2444));
    stepSeconds(1.0f);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(LayerFlowerSale::pickOf(2, 2), 3);
    EXPECT_NE(row(sale, 2)->getChildByName("StreakStep2")->getChildByName("content"), nullptr);
    // The same button as before, but with no slot left open the tap now sends the purchase
    // request.
    tapNode(childByEntry(row(sale, 2), 893));
    EXPECT_EQ(host->messages(), std::vector<int>({86}));
}

TEST_F(FlowerSaleTest, ABundleSellsTwiceAndItsCountGrowsOnlyWithADelivery)
{
    pickAll(1);
    LayerFlowerSale* sale = openSale();
    auto* buy = static_cast<engine::ui::Widget*>(childByEntry(row(sale, 1), 893));
    tapNode(buy);
    EXPECT_EQ(LayerFlowerSale::buyCount(1), 0) << "a request is not a purchase";
    // A delivery has two parts: the ledger is told of the purchase, then the base scene grants it.
    // The open popup must follow both deliveries up to 2/2.
    for (int delivery = 0; delivery < 2; ++delivery) {
        PurchaseLedger::report(35);
        base->grantPurchases();
    }
    EXPECT_EQ(labelText(childByEntry(row(sale, 1), 2431)), "2/2");
    EXPECT_FALSE(buy->isEnabled());
    // The limit belongs to one bundle, so the other two can still be bought.
    EXPECT_TRUE(static_cast<engine::ui::Widget*>(childByEntry(row(sale, 0), 893))->isEnabled());
    EXPECT_TRUE(static_cast<engine::ui::Widget*>(childByEntry(row(sale, 2), 893))->isEnabled());
}

TEST_F(FlowerSaleTest, TheCompletePopupShowsTheBundlesCoinsAndPickedCards)
{
    pickAll(2);
    // Set before the popup is created, because create takes no argument to say which bundle was
    // bought.
    LayerFlowerSaleComplete::buyIndex = 2;
    LayerFlowerSaleComplete* popup = LayerFlowerSaleComplete::create();
    scene->addChild(popup);
    engine::Node* panel = childByEntries(popup->layoutNode(), {2, 3});
    EXPECT_EQ(labelText(childByEntry(panel, 943)), "66,000");
    // Bundle 2 has three picks, which fill holders 2, 3 and 4. Holders 0 and 1 must stay empty.
    for (int holder = 0; holder < 5; ++holder) {
        const std::size_t cards = panel->getChildByName("Node_" + std::to_string(holder))->getChildren().size();
        EXPECT_EQ(cards, holder >= 2 ? 1u : 0u) << holder;
    }
    EXPECT_FLOAT_EQ(panel->getChildByName("Node_2")->getChildren().front()->getScale(), 0.8f);
}

} // namespace
