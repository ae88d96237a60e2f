/*
 * Checks the ladder of wonder deals: its reward table, its saved state, and how free and bought
 * steps are claimed. A free step is paid and saved at the tap, while a paid step asks the host app
 * and is claimed when base->grantPurchases() delivers the reported purchase. The visible rows lag
 * behind the saved progress until a flight or the popup's OK moves them, so tests look at
 * savedProgress() and steps() separately. LayerWonderDeals::configs holds the state in memory, and
 * a test that writes the saved list clears it before opening a ladder.
 */
#include "store/LayerWonderDeals.h"

#include "StoreTestSupport.h"
#include "engine/ui/ScrollView.h"
#include "store/ItemWonderDeal.h"
#include "store/LayerWonderDealsComplete.h"
#include "store/NodeWonderDealsIcon.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/SavedIntList.h"

namespace {

class WonderDealsTest : public store_test::StoreTest {
protected:
    void SetUp() override
    {
        store_test::StoreTest::SetUp();
        LayerWonderDeals::configs.clear();
        // Set after the base SetUp, which prepares the clock that now() reads. The end lies within
        // the two days a run may last.
        LayerWonderDeals::endTime = now() + 100000;
        LayerWonderDeals::reset();
        base = runBaseScene();
    }
    void TearDown() override
    {
        // These statics outlive the test, so the state and the end time must not reach the next
        // one.
        LayerWonderDeals::configs.clear();
        LayerWonderDeals::endTime = -1;
        store_test::StoreTest::TearDown();
    }
    LayerWonderDeals* openLadder()
    {
        LayerWonderDeals* ladder = LayerWonderDeals::create();
        scene->addChild(ladder, 0, stringTableEntry(LayerWonderDeals::kNameEntry));
        stepSeconds(1.0f);
        return ladder;
    }
    // Returns the rows in child order, and the tests take the front one as the step to claim next.
    static std::vector<ItemWonderDeal*> rows(LayerWonderDeals* ladder)
    {
        std::vector<ItemWonderDeal*> found;
        for (engine::Node* child : ladder->getChildren()) {
            if (auto* item = dynamic_cast<ItemWonderDeal*>(child)) {
                found.push_back(item);
            }
        }
        return found;
    }
    static std::vector<int> steps(LayerWonderDeals* ladder)
    {
        std::vector<int> shown;
        for (ItemWonderDeal* item : rows(ladder)) {
            shown.push_back(item->step());
        }
        return shown;
    }
    // Reads the first number from the saved list and not from configs, so it shows what a restart
    // would find.
    static int savedProgress() { return loadSavedIntList("wonderdeals_config", 3)[0]; }

    SceneBase* base = nullptr;
};

TEST_F(WonderDealsTest, StepsBeyondTheTableRepeatItsRowsFromTwelve)
{
    struct Case {
        int step;
        int row;
    };
    // The table has rows 0 to 32. Later steps cycle through the 21 rows from 12 on: step 53 is 12
    // + (53 - 33) % 21 = 32, and step 54 starts again at 12. A negative step reads row 0.
    for (const Case& c : {Case{0, 0}, Case{32, 32}, Case{33, 12}, Case{53, 32}, Case{54, 12}, Case{55, 13}, Case{-4, 0}}) {
        EXPECT_EQ(LayerWonderDeals::rowOfStep(c.step), c.row) << c.step;
    }
    EXPECT_EQ(LayerWonderDeals::price(4), 299);
    // A reward index outside the row gives 0 and not a read past its end.
    EXPECT_EQ(LayerWonderDeals::rewardValue(4, 10), 0);
    EXPECT_EQ(LayerWonderDeals::rewardValue(4, -1), 0);
    EXPECT_EQ(LayerWonderDeals::reward(11, 1).kind, kItemLightningTimed);
    EXPECT_EQ(LayerWonderDeals::reward(11, 2).kind, kItemNone) << "row 11 has two rewards";
}

TEST_F(WonderDealsTest, ASavedStateOfOneNumberReadsAsNothingAndEmptyPiecesAreDropped)
{
    struct Case {
        const char* saved;
        std::vector<int> slots;
    };
    // Dropping the empty piece of "3**9" moves the 9 into the second slot, and missing slots are
    // filled with 0. A lone "7" has no separator and loses even its number.
    const Case cases[] = {{"7", {0, 0, 0}}, {"", {0, 0, 0}}, {"3**9", {3, 9, 0}}, {"5*100*4", {5, 100, 4}}};
    for (const Case& c : cases) {
        settings()->setStringForKey("wonderdeals_config", c.saved);
        LayerWonderDeals::loadConfigs();
        EXPECT_EQ(LayerWonderDeals::configs, c.slots) << c.saved;
    }
}

TEST_F(WonderDealsTest, ThePaidStepShowsItsPriceAndAsksTheHostApp)
{
    saveSavedIntList("wonderdeals_config", {4, 0, 0});
    // Without this the ladder could go on with the state that SetUp left in memory and not the
    // list just saved.
    LayerWonderDeals::configs.clear();
    LayerWonderDeals* ladder = openLadder();
    ItemWonderDeal* top = rows(ladder).front();
    ASSERT_EQ(top->step(), 4);
    // The price is kept in cents: 299 is shown as $2.99. Both nodes that carry a price must show
    // it, and the next row is free.
    EXPECT_EQ(labelText(childByEntries(top->rowNode(), {1576, 1577, 1581})), "$2.99");
    EXPECT_EQ(labelText(childByEntries(top->rowNode(), {1585, 1577, 893, 1591, 1581})), "$2.99");
    EXPECT_EQ(labelText(childByEntries(rows(ladder)[1]->rowNode(), {1576, 1577, 1581})), "Free");
    tapNode(top->claimButton());
    EXPECT_EQ(host->messages(), std::vector<int>({96}));
    EXPECT_EQ(LayerWonderDeals::pendingStep(), 4);
    EXPECT_EQ(savedProgress(), 4) << "nothing changes until the purchase is reported";
}

TEST_F(WonderDealsTest, AFreeStepIsPaidAndSavedAtTheTapAndTheRowsMoveUpAfterItsFlight)
{
    LayerWonderDeals* ladder = openLadder();
    EXPECT_EQ(steps(ladder), std::vector<int>({0, 1, 2, 3, 4, 5, 6}));
    tapNode(rows(ladder).front()->claimButton());
    // The 5000 is what a new saved game starts with; step 0 adds 1000.
    EXPECT_EQ(ItemCoins::coins(), 5000 + 1000);
    EXPECT_EQ(savedProgress(), 1) << "claimed before anything flies";
    EXPECT_EQ(steps(ladder).front(), 0) << "the rows move only after the flight";

    // A kill now: the next run shows the next step and pays nothing again.
    restartApp();
    LayerWonderDeals::configs.clear();
    // A second ladder beside the first, whose rows are still on their way. It reads the saved
    // progress and so starts at step 1.
    LayerWonderDeals* again = openLadder();
    EXPECT_EQ(steps(again).front(), 1);
    again->removeFromParent();

    // The first ladder now finishes its move, which must bring in step 7 at the end without paying
    // the 1000 again.
    stepSeconds(4.5f);
    EXPECT_EQ(steps(ladder), std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ItemCoins::coins(), 6000);
    EXPECT_FALSE(ladder->isAdvancing());
}

TEST_F(WonderDealsTest, ABoughtStepIsPaidAndClaimedByItsDeliveryAndOkMovesTheLadder)
{
    // Step 12 is still its own row, since the repetition starts at step 33.
    saveSavedIntList("wonderdeals_config", {12, 0, 12});
    LayerWonderDeals::configs.clear();
    LayerWonderDeals* ladder = openLadder();
    const int lightning = ItemInventory::itemCount(kItemLightning);
    PurchaseLedger::report(46);
    // The delivery pays and saves progress 13 before the popup is answered, so closing the app at
    // the popup loses nothing.
    base->grantPurchases();
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning) - lightning, 2) << "row 12: 4x2, 6x2, 0x1, 3x2";
    EXPECT_EQ(savedProgress(), 13);
    EXPECT_EQ(steps(ladder).front(), 12) << "the rows wait for the popup's OK";

    auto* popup = dynamic_cast<LayerWonderDealsComplete*>(childNamed(LayerWonderDealsComplete::kNodeName));
    ASSERT_NE(popup, nullptr);
    stepSeconds(0.5f);
    // The popup's OK moves the rows and must leave the progress alone; a second claim would make
    // it 14.
    tapNode(childByEntries(popup->layoutNode(), {2, 3, 212}));
    stepSeconds(3.0f);
    EXPECT_EQ(childNamed(LayerWonderDealsComplete::kNodeName), nullptr);
    EXPECT_EQ(steps(ladder).front(), 13);
    EXPECT_EQ(savedProgress(), 13) << "moving the ladder claims nothing more";
}

TEST_F(WonderDealsTest, TheIconShowsWhileTheRunLastsAndOpensTheLadderBesideIt)
{
    engine::Node* layout = loadLayout(1593);
    NodeWonderDealsIcon::create()->bindRootNode(layout, scene);
    EXPECT_TRUE(layout->isVisible());
    tapNode(childByEntry(layout, 50));
    EXPECT_NE(childNamed(LayerWonderDeals::kNameEntry), nullptr);
    // Two days are 172800 seconds, so this end is one second too far away.
    LayerWonderDeals::endTime = now() + 172801;
    step(61);
    EXPECT_FALSE(layout->isVisible()) << "an end beyond two days is no run";
}

TEST_F(WonderDealsTest, TheLadderOpensByItselfFromLevel32WhileItRunsAtMostEveryTwentyMinutes)
{
    LayerWonderDeals::endTime = -1;
    // The saved end time goes too, so that no earlier run can be read back in place of the static.
    settings()->deleteValueForKey("wonder_deals_endtime");
    EXPECT_FALSE(LayerWonderDeals::shouldAutoShow()) << "no run";
    LayerWonderDeals::endTime = now() + 100000;
    setLevel(31);
    EXPECT_FALSE(LayerWonderDeals::shouldAutoShow());
    setLevel(32);
    EXPECT_TRUE(LayerWonderDeals::shouldAutoShow());
    LayerWonderDeals::markAutoShown();
    // Exactly 1200 seconds is still too early; the wait must be exceeded, as the one second more
    // below shows.
    advance(1200);
    EXPECT_FALSE(LayerWonderDeals::shouldAutoShow());
    advance(1);
    EXPECT_TRUE(LayerWonderDeals::shouldAutoShow());
}

} // namespace
