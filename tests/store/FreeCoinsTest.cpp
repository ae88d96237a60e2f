/*
 * Checks the free coins offer: a small stock of video watches that is used up, comes back by the
 * hour and pays rolled rewards. The stock and the start of the regain are saved values, while the
 * rolled items and counts are statics that the reward popup reads. Opening that popup pays the
 * rewards and uses a watch at once, so its animations carry no payment. The offer popup and the
 * icon both show the wait computed from the saved start.
 */
#include "store/LayerFreeCoins.h"

#include <cstdlib>

#include "StoreTestSupport.h"
#include "common/LayerMessage.h"
#include "store/LayerFreeCoinsReward.h"
#include "store/NodeFreeCoinsIcon.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

// The level is 40, above the 31 from which the icon is open. The test for a lower level changes it
// again before it creates the icon.
class FreeCoinsTest : public store_test::StoreTest {
protected:
    void SetUp() override
    {
        store_test::StoreTest::SetUp();
        setLevel(40);
    }
    // The start is given relative to now, so a negative number lies in the past. Without a start,
    // 0 is saved, which stands for no regain running.
    static void saveWatches(int left, int startFromNow, bool hasStart = true)
    {
        setSavedInt("free_coins_w_times", left);
        setSavedInt("free_coins_add_start_time", hasStart ? gameClockSeconds() + startFromNow : 0);
    }
    LayerFreeCoins* openPopup()
    {
        LayerFreeCoins* popup = LayerFreeCoins::create();
        scene->addChild(popup, 0, stringTableEntry(LayerFreeCoins::kNameEntry));
        stepSeconds(0.5f);
        return popup;
    }
    // Takes the base popup type, so it works for popups that keep their panel under the same
    // entries.
    static engine::Node* panel(OfferPopup* popup) { return childByEntries(popup->layoutNode(), {2, 3}); }
};

TEST_F(FreeCoinsTest, OneWatchComesBackPerFullHourOnlyOnceAllFourAreUsed)
{
    struct Case {
        const char* what;
        int left;
        int startFromNow;
        bool hasStart;
        int leftAfter;
        int startAfterFromNow; // meaningful only when startAfterSet
        bool startAfterSet;
    };
    // 12000 s hold three full hours, or 10800 s, and 1200 s over. Three watches come back and the
    // start moves to 1200 s ago, so the begun hour is not lost. At four the stock is full and the
    // start is cleared. A start in the future gives nothing: it is set to now with none left, and
    // cleared with one left.
    const Case cases[] = {
        {"two left and no regain running", 2, 0, false, 2, 0, false},
        {"none left and no regain yet: it starts", 0, 0, false, 0, 0, true},
        {"3 h 20 min after running out", 0, -12000, true, 3, -1200, true},
        {"4 h after running out", 0, -14400, true, 4, 0, false},
        {"one left, 2 h 30", 1, -9000, true, 3, -1800, true},
        {"the clock went back, none left", 0, 500, true, 0, 0, true},
        {"the clock went back, one left", 1, 500, true, 1, 0, false},
    };
    for (const Case& c : cases) {
        // Both saved values are overwritten for each case, so no case builds on the one before.
        saveWatches(c.left, c.startFromNow, c.hasStart);
        LayerFreeCoins::renewWatches();
        EXPECT_EQ(LayerFreeCoins::watchesLeft(), c.leftAfter) << c.what;
        if (c.startAfterSet) {
            EXPECT_EQ(LayerFreeCoins::regainStartTime(), now() + c.startAfterFromNow) << c.what;
        } else {
            EXPECT_EQ(LayerFreeCoins::regainStartTime(), 0) << c.what;
        }
    }
}

TEST_F(FreeCoinsTest, UsingTheLastWatchStartsTheRegain)
{
    saveWatches(1, 0, false);
    LayerFreeCoins::changeWatchLeftBy(-1);
    EXPECT_EQ(LayerFreeCoins::watchesLeft(), 0);
    EXPECT_EQ(LayerFreeCoins::regainStartTime(), now());
    // Adding 9 to 0 stops at the maximum of 4, and the saved value is read directly to show that
    // the limit is stored and not merely displayed.
    LayerFreeCoins::changeWatchLeftBy(9);
    EXPECT_EQ(getSavedInt("free_coins_w_times", -1), 4);
}

TEST_F(FreeCoinsTest, ARollIsCoinsWithAtMostOneBoosterInItsPlace)
{
    // A fixed seed for the random numbers, so the rolls do not start from a different point on
    // each run.
    std::srand(3);
    int withBooster = 0;
    for (int roll = 0; roll < 300; ++roll) {
        advance(1);
        LayerFreeCoins::rollRewardItems();
        int boosters = 0;
        for (int i = 0; i < 3; ++i) {
            const GameItem item = LayerFreeCoins::items[static_cast<std::size_t>(i)];
            const int count = LayerFreeCoins::counts[static_cast<std::size_t>(i)];
            // A place holds either coins in one of four amounts or a booster. Only the blue ball
            // may come as two.
            if (item == kItemCoins) {
                EXPECT_TRUE(count == 1000 || count == 1050 || count == 1100 || count == 1150) << count;
                continue;
            }
            ++boosters;
            EXPECT_TRUE(item == kItemLightning || item == kItemExtraShots || item == kItemBlueBall) << item;
            EXPECT_TRUE(count == 1 || (item == kItemBlueBall && count == 2)) << count;
        }
        // Two boosters in one roll would fail here, which is also why the sum below counts the
        // rolls that had one.
        EXPECT_LE(boosters, 1);
        withBooster += boosters;
    }
    // Wide bounds: a booster must come in more than two thirds of the 300 rolls, but clearly not
    // in all of them.
    EXPECT_GT(withBooster, 200);
    EXPECT_LT(withBooster, 280);
}

TEST_F(FreeCoinsTest, AWatchedVideosRewardsArePaidWhenItsPopupOpensEvenIfItClosesAtOnce)
{
    // The rewards are set by hand instead of rolled, so the sums are known: 1000 + 1150 = 2150
    // coins and one lightning.
    LayerFreeCoins::items = {kItemCoins, kItemLightning, kItemCoins};
    LayerFreeCoins::counts = {1000, 1, 1150};
    const int lightning = ItemInventory::itemCount(kItemLightning);
    LayerFreeCoinsReward* reward = LayerFreeCoinsReward::create();
    scene->addChild(reward, 1, LayerFreeCoinsReward::kNodeName);
    EXPECT_EQ(ItemCoins::coins(), 5000 + 2150);
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), lightning + 1);
    // Opening the reward popup uses the watch, 4 to 3, in the same moment as it pays.
    EXPECT_EQ(LayerFreeCoins::watchesLeft(), 3);
    EXPECT_EQ(reward->rewards().size(), 3u);

    // The popup is closed after two steps, and three more seconds cover the time the flights would
    // have taken. The coins must stay at 7150, neither lost nor paid twice.
    step(2);
    tapNode(childByEntries(reward->layoutNode(), {2, 3, 212}));
    stepSeconds(3.0f);
    EXPECT_EQ(childNamed(LayerFreeCoinsReward::kNodeName), nullptr);
    EXPECT_EQ(ItemCoins::coins(), 7150) << "nothing more when the flights would have landed";
}

TEST_F(FreeCoinsTest, TheWatchButtonAsksForAVideoOnlyWhenOneIsReady)
{
    LayerFreeCoins* popup = openPopup();
    auto* watch = static_cast<engine::ui::Widget*>(childByEntry(panel(popup), 203));
    EXPECT_FALSE(watch->isEnabled()) << "no video ready";
    EXPECT_EQ(labelText(textLabelOf(watch)), "No video");
    VideoAdBridge::isReady = true;
    // The open popup notices by itself that a video has become ready, once some frames have
    // passed.
    step(61);
    EXPECT_TRUE(watch->isEnabled());
    tapNode(watch);
    EXPECT_EQ(VideoAdBridge::pendingRequest(), kVideoFreeCoins);
    EXPECT_EQ(host->messages(), std::vector<int>({8}));

    VideoAdBridge::isReady = false;
    // The button is enabled by hand while no video is ready, so the tap gets through. The tap must
    // check again and show a notice, since a video can go away after the button was last updated.
    watch->setEnabled(true);
    tapNode(watch);
    EXPECT_EQ(childrenOfType<LayerMessage>().size(), 1u) << "the no-video notice";
}

TEST_F(FreeCoinsTest, WithNoWatchLeftThePopupAndTheIconShowTheWaitForTheNext)
{
    // 600 s of the hour have passed, so 3000 s remain, shown as 50:00. With 0 of 4 left the label
    // counts the used ones, 4/4.
    saveWatches(0, -600);
    LayerFreeCoins* popup = openPopup();
    EXPECT_FALSE(childByEntry(panel(popup), 203)->isVisible());
    EXPECT_EQ(labelText(panel(popup)->getChildByName("WaitLabel")), "50:00");
    EXPECT_EQ(labelText(panel(popup)->getChildByName("UsedLabel")), "4/4");

    engine::Node* layout = loadLayout(1746);
    NodeFreeCoinsIcon::create()->bindRootNode(layout, scene);
    EXPECT_EQ(labelText(textLabelOf(childByEntries(layout, {50, 25}))), "50:00");
    EXPECT_FALSE(childByEntry(layout, 346)->isVisible());
    tapNode(childByEntry(layout, 50));
    // The first popup is still open, so the one opened by the icon makes two.
    EXPECT_EQ(childrenOfType<LayerFreeCoins>().size(), 2u);
}

TEST_F(FreeCoinsTest, BelowLevel31TheIconIsGreyAndClosed)
{
    // One level below the limit, set before the icon is bound to its layout, which is when it
    // takes its colour and its closed state.
    setLevel(30);
    engine::Node* layout = loadLayout(1746);
    NodeFreeCoinsIcon::create()->bindRootNode(layout, scene);
    EXPECT_EQ(layout->getColor(), engine::Color3B(200, 200, 200));
    EXPECT_FALSE(static_cast<engine::ui::Widget*>(childByEntry(layout, 50))->isEnabled());
    EXPECT_FALSE(childByEntry(layout, 346)->isVisible());
}

} // namespace
