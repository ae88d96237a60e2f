/*
 * Checks the small popups of the hub in two ways. Tables and plain calls test the static rules,
 * which say when a popup is due and where its items stand, without opening anything. The other
 * tests open a popup in the scene, step time past its opening, tap its buttons and look at the
 * messages to the host, the saved values and the "check_show_layer" posts. Closing takes time, so
 * the end of a popup is checked only after another step.
 */
#include <string>
#include <vector>

#include "HubTestSupport.h"
#include "common/GameClock.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "engine/DrawnFrame.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Text.h"
#include "hub/LayerInventoryOverview.h"
#include "hub/LayerQuestReward.h"
#include "hub/LayerSaleType4.h"
#include "hub/LayerWatchVideoX2.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"

namespace {

class SmallPopupsTest : public hub_test::HubTest {
protected:
    // Works for popups that need nothing between create() and the opening. A quest reward that is
    // to hold items is built by hand in its test, because the items are added before show().
    template <typename Popup>
    Popup* open()
    {
        Popup* popup = Popup::create();
        scene->addChild(popup);
        stepSeconds(0.4f);
        return popup;
    }
};

// --- the rules ---------------------------------------------------------------------------------

struct WatchCase {
    // The tests field is the saved count before the call and testsAfter the one after it, as
    // asking the rule also moves the count.
    int level;
    int tests;
    bool due;
    int testsAfter;
};

class WatchOfferRule : public SmallPopupsTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(WatchOfferRule, EveryThirteenthTestFromLevelSixtyIsDue)
{
    setLevel(GetParam().level);
    setSavedInt("watchx2", GetParam().tests);
    EXPECT_EQ(LayerWatchVideoX2::shouldShow(), GetParam().due);
    EXPECT_EQ(getSavedInt("watchx2", -1), GetParam().testsAfter);
}

// The call adds one and is due when the new count divides by 13: 12 becomes 13 and 25 becomes 26,
// both due, while 13 becomes 14 and is not. At level 59 the count does not move at all. A count of
// -1 becomes 0, which divides by 13 too.
INSTANTIATE_TEST_SUITE_P(Table, WatchOfferRule,
                         ::testing::Values(WatchCase{59, 12, false, 12}, WatchCase{60, 12, true, 13},
                                           WatchCase{60, 13, false, 14}, WatchCase{60, 25, true, 26},
                                           WatchCase{200, 0, false, 1}, WatchCase{60, -1, true, 0}));

// Three conditions must hold together: the level is one that asks, the rating button was pressed
// fewer than two times, and the popup has not been shown in this run.
struct RateCase {
    int level;
    int presses;
    bool shownThisRun;
    bool due;
};

class RateUsRule : public SmallPopupsTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateUsRule, AsksAtItsLevelsOnceARunUntilRatedTwice)
{
    setLevel(GetParam().level);
    setSavedInt("good_time", GetParam().presses);
    LayerRateUs::hasShow = GetParam().shownThisRun;
    EXPECT_EQ(LayerRateUs::shouldShow(), GetParam().due);
}

// One press still lets level 150 ask, and two presses silence level 7. Level 8 shows that the
// levels are picked ones and not all from 7 upwards.
INSTANTIATE_TEST_SUITE_P(Table, RateUsRule,
                         ::testing::Values(RateCase{7, 0, false, true}, RateCase{150, 1, false, true},
                                           RateCase{8, 0, false, false}, RateCase{7, 2, false, false},
                                           RateCase{7, 0, true, false}, RateCase{123, 0, false, true}));

TEST_F(SmallPopupsTest, TheRatingButtonCountsAndAsksTheHostToRate)
{
    setLevel(7);
    // The reference keeps the popup alive once it has left the scene, so that its parent can still
    // be asked for at the end.
    engine::RefPtr<LayerRateUs> rateUs(open<LayerRateUs>());
    // Opening the popup is enough to set the flag; no button has to be pressed.
    EXPECT_TRUE(LayerRateUs::hasShow);
    int* closed = countPosts("check_show_layer");
    tapNode(childByEntry(rateUs->panel(), 2353));
    EXPECT_EQ(getSavedInt("good_time", 0), 1);
    // The host gets its message at the tap, while the closing post comes only after the step
    // below.
    EXPECT_EQ(host->messages(), std::vector<int>{30});
    stepSeconds(0.4f);
    EXPECT_EQ(*closed, 1);
    EXPECT_EQ(rateUs->getParent(), nullptr);
}

// The row is centred on x 360. Two rewards stand 200 apart, at 260 and 460, but three or four
// stand 150 apart: three start at 210 and four at 135.
TEST(QuestRewardPlaces, RewardsStandInARowCentredOnTheScreen)
{
    // The tall screen setting is global and this test has no fixture of its own, so it is set at
    // the start and put back at the end. A tall screen raises the row by 80, from 610 to 690.
    setTallScreen(0);
    EXPECT_EQ(LayerQuestReward::layoutRewards(1, 0), engine::Vec2(360, 610));
    EXPECT_EQ(LayerQuestReward::layoutRewards(2, 0), engine::Vec2(260, 610));
    EXPECT_EQ(LayerQuestReward::layoutRewards(2, 1), engine::Vec2(460, 610));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(LayerQuestReward::layoutRewards(3, i).x, 210.0f + 150.0f * static_cast<float>(i));
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(LayerQuestReward::layoutRewards(4, i).x, 135.0f + 150.0f * static_cast<float>(i));
    }
    setTallScreen(1);
    EXPECT_EQ(LayerQuestReward::layoutRewards(1, 0).y, 690.0f);
    setTallScreen(0);
}

TEST(InventoryOverviewPlaces, SixToARowEightRows)
{
    EXPECT_EQ(LayerInventoryOverview::slotPosition(0), engine::Vec2(80, 333));
    EXPECT_EQ(LayerInventoryOverview::slotPosition(5), engine::Vec2(530, 333));
    EXPECT_EQ(LayerInventoryOverview::slotPosition(6), engine::Vec2(80, 233));
    // Columns are 90 apart from x 80 and rows 100 apart downwards from y 333. Kind 43 is 7 * 6 +
    // 1, so it stands in row 7 and column 1: 80 + 90 = 170 and 333 - 700 = -367.
    EXPECT_EQ(LayerInventoryOverview::slotPosition(43), engine::Vec2(170, -367));
}

// --- the popups --------------------------------------------------------------------------------

TEST_F(SmallPopupsTest, TheInventoryOverviewShowsCountsAndTheTimeLeftOfTimedKinds)
{
    LayerLives::addUnlimitedLivesTime(1800);
    auto* overview = open<LayerInventoryOverview>();
    // The icons all bear the name "item", so an icon is told by its place: the one that stands on
    // the slot of its kind. Null means that the slot is empty.
    auto iconAt = [overview](int kind) -> engine::Node* {
        for (engine::Node* child : overview->panel()->getChildren()) {
            if (child->getName() == "item" && child->getPosition() == LayerInventoryOverview::slotPosition(kind)) {
                return child;
            }
        }
        return nullptr;
    };
    ASSERT_NE(iconAt(kItemUnlimitedLives), nullptr);
    // A timed kind shows what is left of its time, here 1800 seconds as 30:00, where the other
    // kinds show a count after an X.
    EXPECT_EQ(textLabelOf(iconAt(kItemUnlimitedLives))->getString(), "30:00");
    ASSERT_NE(iconAt(kItemExtraMoves), nullptr);
    EXPECT_EQ(textLabelOf(iconAt(kItemExtraMoves))->getString(),
              "X" + std::to_string(ItemInventory::itemCount(kItemExtraMoves)));
    EXPECT_FLOAT_EQ(iconAt(kItemCoins)->getScale(), 0.6f);
    // Kinds without an icon leave their place empty.
    EXPECT_EQ(iconAt(kItemBarBooster6), nullptr);
}

TEST_F(SmallPopupsTest, AQuestRewardPaysBoostersAsItemsAndTheCoinsAsOneSumOnTheCollect)
{
    // Built without open(), since the popup stays hidden until show() and has to get its rewards
    // before that. The name is set because the test looks the popup up by it at the end.
    auto* popup = LayerQuestReward::create();
    scene->addChild(popup, 1, name(682));
    EXPECT_FALSE(popup->isVisible());
    popup->addRewardItem(kItemCoins, 300, engine::Vec2(100, 100));
    popup->addRewardItem(kItemLightning, 2, engine::Vec2(100, 100));
    popup->addRewardItem(kItemCoins, 200, engine::Vec2(100, 100));
    ItemLevelQuest::willReward = true;
    popup->show();
    stepSeconds(1.0f);
    EXPECT_TRUE(popup->isVisible());
    std::vector<engine::Vec2> places;
    for (engine::Node* child : popup->getChildren()) {
        if (child->getName() == "item") {
            places.push_back(child->getPosition());
        }
    }
    // The items were added at (100, 100) and have moved to the places of layoutRewards for three.
    // The two coin rewards keep an icon each, though they are paid together.
    EXPECT_EQ(places, (std::vector<engine::Vec2>{{210, 610}, {360, 610}, {510, 610}}));

    const int coins = ItemCoins::coins();
    const int boosters = ItemInventory::itemCount(kItemLightning);
    int* closed = countPosts("check_show_layer");
    tapNode(childByEntry(popup->panel(), 50));
    // The first tap pays at once, before any time passes: 300 + 200 coins, two boosters, and the
    // flag cleared.
    EXPECT_FALSE(ItemLevelQuest::willReward);
    EXPECT_EQ(ItemCoins::coins(), coins + 500);
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), boosters + 2);
    // A second tap while the popup is closing must not pay again. It comes before the step, as the
    // popup is not held by a reference and may be gone after it.
    tapNode(childByEntry(popup->panel(), 50));
    stepSeconds(1.1f);
    EXPECT_EQ(*closed, 1);
    EXPECT_EQ(scene->getChildByName(name(682)), nullptr);
    // More time passes to show that no payment arrives late, after the popup has been removed.
    stepSeconds(2.0f);
    EXPECT_EQ(ItemCoins::coins(), coins + 500);
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), boosters + 2);
}

TEST_F(SmallPopupsTest, TheQuestRewardTitleIsAPictureInTheFirstLanguageAndALabelElsewhere)
{
    auto* popup = open<LayerQuestReward>();
    EXPECT_TRUE(childByEntry(popup->layoutNode(), 1697)->isVisible());
    // The label is nested, entry 60 inside entry 2, and both forms of the title are in the layout
    // at once; visibility picks between them.
    EXPECT_FALSE(childByEntries(popup->layoutNode(), {2, 60})->isVisible());
}

TEST_F(SmallPopupsTest, TheTypeFourSaleAsksForItsPackAndStaysUntilThePollRemovesIt)
{
    engine::RefPtr<LayerSaleType4> sale(open<LayerSaleType4>());
    tapNode(childByEntries(sale->panel(), {111, 893}));
    EXPECT_EQ(host->messages(), std::vector<int>{LayerSaleType4::kPurchaseRequest});
    // The tap only sends the purchase request. It does not close the popup.
    EXPECT_FALSE(sale->isClosing());
    stepSeconds(6.0f);
    // Counting starts after the six seconds, so posts made during that wait are not in the count.
    int* closed = countPosts("check_show_layer");
    tapNode(childByEntry(sale->panel(), 4));
    stepSeconds(0.4f);
    EXPECT_EQ(*closed, 1);
    EXPECT_EQ(sale->getParent(), nullptr);
}

TEST_F(SmallPopupsTest, TheVideoOfferAsksForAVideoOfTypeSixAndItsCloseAnnouncesItsEnd)
{
    engine::RefPtr<LayerWatchVideoX2> offer(open<LayerWatchVideoX2>());
    // The video must be ready before the tap for the request to reach the host.
    VideoAdBridge::isReady = true;
    tapNode(childByEntry(offer->panel(), 203));
    EXPECT_EQ(host->messages(), std::vector<int>{8});
    EXPECT_EQ(VideoAdBridge::type.load(), kVideoDoubleReward);
    int* closed = countPosts("check_show_layer");
    tapNode(childByEntry(offer->panel(), 4));
    stepSeconds(0.4f);
    EXPECT_EQ(*closed, 1);
    EXPECT_EQ(offer->getParent(), nullptr);
}

// Neither popup takes the back key: the button that leaves it must show.
TEST_F(SmallPopupsTest, TheButtonsThatLeaveTheRewardPopupsShowOnTheScreen)
{
    // The reference is needed for the last check of the popup, which asks whether anything of it
    // is still drawn after it has left the scene.
    engine::RefPtr<LayerQuestReward> reward(LayerQuestReward::create());
    scene->addChild(reward.get(), 1, name(682));
    reward->addRewardItem(kItemCoins, 300, engine::Vec2(100, 100));
    reward->show();
    stepSeconds(1.0f);
    engine::Node* collect = childByEntry(reward->panel(), 50);
    ASSERT_NE(collect, nullptr);
    // A new DrawnFrame is made for each check, since the picture changes with each tap and step.
    EXPECT_TRUE(engine::test::DrawnFrame().showsOnScreen(collect)) << "the quest reward's collect button";
    tapNode(collect);
    stepSeconds(1.1f);
    EXPECT_FALSE(engine::test::DrawnFrame().showsAnythingOf(reward.get()));

    // Without a video to watch, the offer is left by its close button.
    engine::RefPtr<LayerWatchVideoX2> offer(open<LayerWatchVideoX2>());
    engine::Node* close = childByEntry(offer->panel(), 4);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(engine::test::DrawnFrame().showsOnScreen(close)) << "the video offer's close button";
    tapNode(close);
    stepSeconds(0.4f);
    EXPECT_FALSE(engine::test::DrawnFrame().showsAnythingOf(offer.get()));
}

} // namespace
