/*
 * Checks the daily reward popup from two sides. The date rules are read from its static functions:
 * the fixture sets the game's date, saves a claim and asks for the reward index without opening
 * anything. Paying and closing are checked on a real popup that is added to the scene, tapped and
 * stepped through its animation. Both sides meet in the saved day and index, so the order of date,
 * claim and question decides each result.
 */
#include <gtest/gtest.h>

#include "WheelsTestSupport.h"
#include "engine/base/RefPtr.h"
#include "events/wheels/LayerDailyFeature.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

class DailyFeature : public wheels_test::WheelsTest {
protected:
    // A claim on the given date, as the popup saves it.
    void claimOn(int year, int month, int day)
    {
        setDate(year, month, day, 12);
        LayerDailyFeature::markClaimed();
    }
    // Asks at 9 o'clock while claimOn saves at 12, so a claim and the next day's question lie only
    // 21 hours apart: the streak has to go by the calendar date and not by full days elapsed.
    int indexOn(int year, int month, int day)
    {
        setDate(year, month, day, 9);
        return LayerDailyFeature::todayIndex();
    }
    LayerDailyFeature* openPopup()
    {
        LayerDailyFeature* popup = LayerDailyFeature::create();
        scene->addChild(popup);
        stepSeconds(0.6f);
        return popup;
    }
};

TEST_F(DailyFeature, ConsecutiveDaysWalkTheSevenRewardsAndAMissedDayStartsOver)
{
    EXPECT_EQ(indexOn(2026, 3, 1), 0);
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(indexOn(2026, 3, day), day - 1) << day;
        claimOn(2026, 3, day);
        EXPECT_EQ(indexOn(2026, 3, day), day - 1) << "the same day";
    }
    EXPECT_EQ(indexOn(2026, 3, 8), 0); // after day 7 comes day 1
    claimOn(2026, 3, 8);
    EXPECT_EQ(indexOn(2026, 3, 10), 0); // a day skipped
}

TEST_F(DailyFeature, TheTurnOfTheYearKeepsTheStreakAndAYearLaterIsAnotherDay)
{
    claimOn(2025, 12, 30);
    claimOn(2025, 12, 31);
    // The claims of 30 and 31 December took indexes 0 and 1, so 1 January follows with 2 although
    // the day of the year fell from 364 to 0.
    EXPECT_EQ(indexOn(2026, 1, 1), 2);
    claimOn(2026, 1, 1);
    // The same day of the year a year on is not today's claim.
    setDate(2027, 1, 1, 9);
    EXPECT_FALSE(LayerDailyFeature::claimedToday());
    EXPECT_EQ(LayerDailyFeature::todayIndex(), 0);
}

TEST_F(DailyFeature, AClaimSavedAsADayOfTheYearGoesOn)
{
    // A save from before calendar days: yesterday's day of the year and its index.
    setDate(2026, 1, 1, 9);
    setSavedInt("daily_time_day", 364); // 31 December 2025
    setSavedInt("daily_time_index", 3);
    EXPECT_EQ(LayerDailyFeature::todayIndex(), 4);
    // Days of the year count from 0, so 0 is 1 January, the date set above, and the same save now
    // reads as today's claim.
    setSavedInt("daily_time_day", 0);
    EXPECT_TRUE(LayerDailyFeature::claimedToday());
}

TEST_F(DailyFeature, OfferedFromLevelFiveOnceARunAndNotAfterTodaysClaim)
{
    setLevel(4);
    EXPECT_FALSE(LayerDailyFeature::shouldShow());
    setLevel(5);
    EXPECT_TRUE(LayerDailyFeature::shouldShow());
    claimOn(2026, 3, 10);
    EXPECT_FALSE(LayerDailyFeature::shouldShow());
    setDate(2026, 3, 11, 9);
    EXPECT_TRUE(LayerDailyFeature::shouldShow());
    openPopup();
    EXPECT_FALSE(LayerDailyFeature::shouldShow());
}

TEST_F(DailyFeature, TheClaimPaysWhenItIsSavedThenThrowsTheIconsAndCloses)
{
    const int coins = ItemCoins::coins();
    engine::RefPtr<LayerDailyFeature> popup(openPopup()); // held: it goes by itself
    int* chain = countPosts("check_show_layer");
    tapNode(popup->claimButton());
    // The payment falls between 2.1 and 2.3 s after the tap. The saved claim and the coins are
    // both unchanged before it and both changed after it.
    stepSeconds(2.1f);
    EXPECT_FALSE(LayerDailyFeature::claimedToday());
    EXPECT_EQ(ItemCoins::coins(), coins);
    stepSeconds(0.2f);
    EXPECT_TRUE(LayerDailyFeature::claimedToday());
    EXPECT_EQ(ItemCoins::coins(), coins + 2000);
    stepSeconds(4.5f);
    EXPECT_EQ(*chain, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(ItemCoins::coins(), coins + 2000);
}

TEST_F(DailyFeature, TheSeventhDayPaysTheMostCoinsAndTwoBoosters)
{
    for (int day = 1; day <= 6; ++day) {
        claimOn(2026, 3, day);
    }
    setDate(2026, 3, 7, 9);
    ASSERT_EQ(LayerDailyFeature::todayIndex(), 6);
    const int coins = ItemCoins::coins();
    const int boosters = ItemInventory::itemCount(kItemLightning) + ItemInventory::itemCount(kItemExtraShots);
    LayerDailyFeature* popup = openPopup();
    tapNode(popup->claimButton());
    stepSeconds(2.5f);
    EXPECT_EQ(ItemCoins::coins(), coins + 5000);
    // Only the sum of the two kinds is compared, so this holds for two of one kind as well as for
    // one of each.
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning) + ItemInventory::itemCount(kItemExtraShots), boosters + 2);
    // The three icons land at 210, 360 and 510.
    stepSeconds(2.7f);
    int landed = 0;
    for (const engine::Node* child : popup->getChildren()) {
        const float x = child->getPositionX();
        landed += (x == 210.0f || x == 360.0f || x == 510.0f) ? 1 : 0;
    }
    EXPECT_EQ(landed, 3);
}

} // namespace
