/*
 * Checks the treasure wheel from its static rules (sale time, upgraded segments, prizes, draws) up
 * to taps on the open layer. A purchase is reported to PurchaseLedger, base->grantPurchases()
 * turns it into a bought spin, and the tap on the spin button uses that spin up and pays its
 * prizes, while the reward popup and the segment's upgrade follow seconds later. The state sits in
 * statics and in the saved game, so the tests write it there before they draw or open the layer.
 * Paid amounts are compared as differences from counts read before the tap.
 */
#include "store/LayerTreasureWheel.h"

#include <algorithm>
#include <cstdlib>

#include "StoreTestSupport.h"
#include "engine/platform/UserDefault.h"
#include "common/TextTable.h"
#include "hub/SceneHome.h"
#include "store/LayerTreasureWheelComplete.h"
#include "store/TreasureWheelIcon.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

class TreasureWheelTest : public store_test::StoreTest {
protected:
    void SetUp() override
    {
        store_test::StoreTest::SetUp();
        // The end time goes back to -1 on both sides of reset(): the second time drops whatever
        // end reset() may leave in the static. A test that needs a running sale sets its own end.
        LayerTreasureWheel::endTime = -1;
        LayerTreasureWheel::rewardIndexLeft = 0;
        LayerTreasureWheel::rewardIndexRight = 0;
        LayerTreasureWheel::reset();
        LayerTreasureWheel::endTime = -1;
        base = runBaseScene();
    }
    void TearDown() override
    {
        // A static outlives the test, so an end time set here would otherwise still be there for
        // the next one.
        LayerTreasureWheel::endTime = -1;
        store_test::StoreTest::TearDown();
    }
    // Reads the raw saved string, so that the stored format itself is checked and not just what
    // isSegmentElite makes of it.
    static std::string elite() { return engine::UserDefault::getInstance()->getStringForKey("treasure_wheel_elite"); }

    // Adds the wheel under its string-table name, by which childNamed finds it, and runs 1.5 s of
    // frames before handing it over for taps.
    LayerTreasureWheel* openWheel()
    {
        LayerTreasureWheel* wheel = LayerTreasureWheel::create();
        scene->addChild(wheel, 0, stringTableEntry(LayerTreasureWheel::kNameEntry));
        stepSeconds(1.5f);
        return wheel;
    }
    static engine::Node* content(LayerTreasureWheel* wheel) { return childByEntries(wheel->layoutNode(), {2, 889}); }
    static engine::Node* spinButton(LayerTreasureWheel* wheel) { return childByEntries(content(wheel), {913, 923}); }
    static engine::Node* closeButton(LayerTreasureWheel* wheel) { return childByEntries(wheel->layoutNode(), {2, 113, 4}); }
    // Takes both halves of a delivery: the report puts the purchase into the ledger, and the
    // scene's grantPurchases then hands it out. It needs base, so it works only after SetUp.
    void deliverSpin()
    {
        PurchaseLedger::report(12);
        base->grantPurchases();
    }

    // The same object as the fixture's scene, kept under its own type for grantPurchases.
    SceneBase* base = nullptr;
};

TEST_F(TreasureWheelTest, TheSaleRunsForADayAndOpensByItselfOncePerSavedGame)
{
    // One second more than a day, just past the longest time a sale can have left, while the
    // static still holds -1.
    settings()->setDoubleForKey("treasure_wheel_endtime", now() + 86401.0);
    EXPECT_EQ(LayerTreasureWheel::secondsLeft(), -1);
    EXPECT_FALSE(LayerTreasureWheel::shouldShow());
    LayerTreasureWheel::endTime = now() + 86400;
    EXPECT_EQ(LayerTreasureWheel::secondsLeft(), 86400);
    EXPECT_TRUE(LayerTreasureWheel::shouldShow());
    LayerTreasureWheel::markShown();
    LayerTreasureWheel::reset();
    EXPECT_FALSE(LayerTreasureWheel::shouldShow()) << "a new sale does not open by itself again";
}

TEST_F(TreasureWheelTest, UpgradesAreSavedAsEightFieldsKeepingWhatTheOthersSaid)
{
    EXPECT_TRUE(LayerTreasureWheel::isSegmentElite(0)) << "segment 0 pays 100 from the start";
    EXPECT_EQ(LayerTreasureWheel::eliteCount(), 1);
    // A saved string may be short or hold text: 7 counts as upgraded, "x" does not, and the fields
    // after the third are absent.
    settings()->setStringForKey("treasure_wheel_elite", "0*7*x");
    EXPECT_TRUE(LayerTreasureWheel::isSegmentElite(1));
    EXPECT_FALSE(LayerTreasureWheel::isSegmentElite(2));
    EXPECT_FALSE(LayerTreasureWheel::isSegmentElite(5)) << "a missing field is a plain segment";
    // Writing one segment fills the string up to eight fields but leaves "7" and "x" as they were.
    LayerTreasureWheel::markSegmentElite(5);
    EXPECT_EQ(elite(), "0*7*x*0*0*1*0*0");
    LayerTreasureWheel::markSegmentElite(9);
    EXPECT_EQ(elite(), "0*7*x*0*0*1*0*0") << "a segment the wheel does not have";
    // Segments 0, 1 and 5: segment 0 counts although its saved field is "0".
    EXPECT_EQ(LayerTreasureWheel::eliteCount(), 3);
}

TEST_F(TreasureWheelTest, ASpinPaysItsSegmentsAndAnUnknownSegmentTheFirstPrizes)
{
    struct Case {
        int left;
        int right;
        int coins;
        int boosters;
    };
    settings()->setStringForKey("treasure_wheel_elite", "0*0*1");
    // With segment 2 upgraded, a right index of 2 pays 100 and a plain 1 pays 12. Indices 8 and -1
    // lie outside the wheel: they give 22000 coins, as left index 0 does, but 12 boosters and not
    // the 100 of segment 0.
    const Case cases[] = {{4, 1, 11500, 12}, {0, 2, 22000, 100}, {7, 0, 14500, 100}, {8, 8, 22000, 12}, {-1, -1, 22000, 12}};
    for (const Case& c : cases) {
        LayerTreasureWheel::rewardIndexLeft = c.left;
        LayerTreasureWheel::rewardIndexRight = c.right;
        EXPECT_EQ(LayerTreasureWheel::rewardCoins(), c.coins) << c.left;
        EXPECT_EQ(LayerTreasureWheel::rewardBoosterAmount(), c.boosters) << c.right;
    }
}

TEST_F(TreasureWheelTest, TheFirstThreeSpinsLandOnPlainSegmentsAndTheFourthOnAnUpgradedOne)
{
    // A fixed seed makes draws taken from std::rand the same in each run.
    std::srand(7);
    // Segments 0, 1 and 3 are upgraded here, so the first three purchases must draw from 2, 4, 5,
    // 6 and 7, and the fourth from 0, 1 and 3.
    settings()->setStringForKey("treasure_wheel_elite", "0*1*0*1");
    for (int draw = 0; draw < 200; ++draw) {
        for (int bought : {1, 2, 3}) {
            EXPECT_FALSE(LayerTreasureWheel::isSegmentElite(LayerTreasureWheel::drawBoosterSegment(bought)));
        }
        EXPECT_TRUE(LayerTreasureWheel::isSegmentElite(LayerTreasureWheel::drawBoosterSegment(4)));
        const int any = LayerTreasureWheel::drawBoosterSegment(5);
        EXPECT_GE(any, 0);
        EXPECT_LT(any, 8);
    }
    // A saved game with every segment upgraded: the draw still ends.
    settings()->setStringForKey("treasure_wheel_elite", "1*1*1*1*1*1*1*1");
    // A second purchase asks for a plain segment and there is none, so a draw that repeated until
    // it found one would hang here.
    const int segment = LayerTreasureWheel::drawBoosterSegment(2);
    EXPECT_GE(segment, 0);
    EXPECT_LT(segment, 8);
}

TEST_F(TreasureWheelTest, ADeliveredSpinTurnsBothWheelsPaysOnceAndUpgradesTheSegment)
{
    LayerTreasureWheel* wheel = openWheel();
    deliverSpin();
    EXPECT_TRUE(LayerTreasureWheel::isBought());
    EXPECT_NE(spinButton(wheel)->getActionByTag(0x5917), nullptr) << "the spin button pulses";
    // Read after the delivery and before the tap, so the differences below hold the spin's prizes
    // alone.
    const int coinsBefore = ItemCoins::coins();
    const int boostersBefore = ItemInventory::itemCount(kItemExtraMoves);

    tapNode(spinButton(wheel));
    EXPECT_FALSE(static_cast<engine::ui::Widget*>(closeButton(wheel))->isEnabled()) << "no closing while it spins";
    EXPECT_FALSE(LayerTreasureWheel::isBought()) << "the spin is used as the wheels start";
    // Using up the spin and paying it belong together at the tap: the player can then neither lose
    // the prize nor draw again by leaving during the animation.
    EXPECT_EQ(ItemCoins::coins() - coinsBefore, LayerTreasureWheel::rewardCoins()) << "and paid with it";
    stepSeconds(5.0f);
    EXPECT_EQ(childNamed(LayerTreasureWheelComplete::kNodeName), nullptr);
    stepSeconds(0.5f);
    auto* reward = dynamic_cast<LayerTreasureWheelComplete*>(childNamed(LayerTreasureWheelComplete::kNodeName));
    ASSERT_NE(reward, nullptr) << "the reward popup about 5.4 s after the tap";
    const int segment = LayerTreasureWheel::rewardIndexRight;
    EXPECT_FALSE(LayerTreasureWheel::isSegmentElite(segment)) << "the first spin lands on a plain segment";
    EXPECT_EQ(ItemCoins::coins() - coinsBefore, LayerTreasureWheel::rewardCoins());
    // The count can be compared with the table directly because the segment is plain; an upgraded
    // one would pay 100 instead.
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraMoves) - boostersBefore,
              LayerTreasureWheel::rewardBoosterCount[static_cast<std::size_t>(segment)]);
    EXPECT_EQ(labelText(childByEntries(reward->layoutNode(), {2, 3, 214, 943})),
              TextTable::formatThousands(LayerTreasureWheel::rewardCoins()));

    // The upgrade waits for this tap on the popup, unlike the prizes, which are already paid.
    tapNode(childByEntries(reward->layoutNode(), {2, 3, 212}));
    // The "x100" sign flies to the segment, then the count grows: about 4.1 s after the tap.
    stepSeconds(4.5f);
    EXPECT_TRUE(LayerTreasureWheel::isSegmentElite(segment));
    // Segment 0, upgraded from the start, and the one just landed on.
    EXPECT_EQ(LayerTreasureWheel::eliteCount(), 2);
    EXPECT_EQ(labelText(childByEntries(content(wheel), {25, 899, 902})), "2");
    EXPECT_TRUE(static_cast<engine::ui::Widget*>(closeButton(wheel))->isEnabled());
    EXPECT_EQ(ItemCoins::coins() - coinsBefore, LayerTreasureWheel::rewardCoins()) << "paid once";
}

TEST_F(TreasureWheelTest, AKillOnSeeingTheWheelsStopLeavesThePrizePaidAndTheSpinUsed)
{
    LayerTreasureWheel* wheel = openWheel();
    deliverSpin();
    const int coinsBefore = ItemCoins::coins();
    const int boostersBefore = ItemInventory::itemCount(kItemExtraMoves);
    PurchaseLedger::close();
    ASSERT_TRUE(engine_test::killedAfter([&] {
        tapNode(spinButton(wheel));
        stepSeconds(5.0f); // both wheels stand still, the reward popup is still to come
    }));
    restartApp();
    EXPECT_FALSE(LayerTreasureWheel::isBought()) << "no fresh draw after the restart";
    // The drawn indices are not compared after the restart, so the paid amount is looked up among
    // the wheel's prizes.
    const auto& coins = LayerTreasureWheel::rewardCoinsCount;
    EXPECT_NE(std::find(coins.begin(), coins.end(), ItemCoins::coins() - coinsBefore), coins.end())
        << "one coin prize paid: " << ItemCoins::coins() - coinsBefore;
    const auto& boosters = LayerTreasureWheel::rewardBoosterCount;
    // The search skips entry 0: segment 0 is upgraded from the start, and a first spin lands on a
    // plain segment.
    EXPECT_NE(std::find(boosters.begin() + 1, boosters.end(), ItemInventory::itemCount(kItemExtraMoves) - boostersBefore),
              boosters.end())
        << "one plain segment's boosters paid";
}

TEST_F(TreasureWheelTest, TheSpinButtonWithoutABoughtSpinAsksForOne)
{
    LayerTreasureWheel* wheel = openWheel();
    tapNode(spinButton(wheel));
    EXPECT_EQ(host->messages(), std::vector<int>({62}));
    // Longer than the 5.4 s or so that a real spin takes to its popup, so a wheel that had started
    // would show here.
    stepSeconds(6.0f);
    EXPECT_EQ(childNamed(LayerTreasureWheelComplete::kNodeName), nullptr);
}

TEST_F(TreasureWheelTest, TwoDeliveriesBeforeASpinLeaveOneSpinAndCountTwo)
{
    deliverSpin();
    deliverSpin();
    EXPECT_TRUE(LayerTreasureWheel::isBought());
    // The bought spin is a yes or no while the count adds up, so the second delivery raises the
    // count without storing a second spin.
    EXPECT_EQ(LayerTreasureWheel::boughtTimes(), 2);
}

TEST_F(TreasureWheelTest, TheFirstCloseOffersOnceMoreAndTheSecondCloses)
{
    int* chain = countPosts("check_show_layer");
    LayerTreasureWheel* wheel = openWheel();
    tapNode(closeButton(wheel));
    EXPECT_NE(childNamed(3443), nullptr);
    // The first tap puts up the offer and leaves the wheel in the scene.
    EXPECT_EQ(wheel->getParent(), scene);
    childNamed(3443)->removeFromParent();

    // Field 1 plus the built-in segment 0 makes two upgraded segments, which selects the other
    // offer. The wheel is opened anew because each opened wheel makes its offer once.
    settings()->setStringForKey("treasure_wheel_elite", "0*1");
    wheel->removeFromParent();
    wheel = openWheel();
    tapNode(closeButton(wheel));
    EXPECT_NE(childNamed(3444), nullptr) << "with two upgraded segments the elite offer";
    childNamed(3444)->removeFromParent();
    tapNode(closeButton(wheel));
    stepSeconds(0.4f);
    EXPECT_EQ(childNamed(LayerTreasureWheel::kNameEntry), nullptr);
    // One post in the whole test: neither the two offers nor the direct removal of the first wheel
    // sends it, just the real close.
    EXPECT_EQ(*chain, 1);
}

TEST_F(TreasureWheelTest, TheIconShowsTheDayLongCountdownOnlyWhileTheSaleRuns)
{
    // Exactly one day ahead, the longest running sale, which is why the label shows a day and no
    // hours.
    LayerTreasureWheel::endTime = now() + 86400;
    engine::Node* layout = loadLayout(980);
    TreasureWheelIcon::create()->attachToLayout(layout, scene);
    EXPECT_TRUE(layout->isVisible());
    EXPECT_EQ(labelText(textLabelOf(childByEntries(layout, {50, 25}))), "1d 00:00:00");
    tapNode(childByEntry(layout, 50));
    EXPECT_EQ(SceneHome::layerToShow, 12);
    // Moving the clock runs no frame, so the icon notices the end of the sale during the frames
    // stepped afterwards.
    advance(86400);
    step(61);
    EXPECT_FALSE(layout->isVisible());
}

} // namespace
