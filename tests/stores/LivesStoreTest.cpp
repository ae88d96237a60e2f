/*
 * Checks the rules for lives without any popup: regeneration over time, limits on the count, the
 * perk's effect on the period and unlimited lives. All state lives in the saved settings, so tests
 * set up odd states by writing the keys directly. regenerateLives() adds the lives that are due
 * and returns the seconds to the next one, or -1 when no countdown runs, which can also happen
 * below five lives.
 */
#include "stores/LayerLives.h"

#include <climits>

#include "StoresTestSupport.h"
#include "common/SavedSettings.h"
#include "stores/ItemInventory.h"

namespace {

class LivesStoreTest : public stores_test::StoresTest {
protected:
    // The saved start of the current period in game seconds; 0 means stopped.
    static int clock() { return getSavedInt("lose_lives_time", 0); }
};

TEST_F(LivesStoreTest, ALifeComesBackOnePeriodAfterTheFirstLoss)
{
    EXPECT_EQ(LayerLives::livesCount(), 5);
    EXPECT_EQ(LayerLives::regenerateLives(), -1);
    LayerLives::setLivesCount(4);
    EXPECT_EQ(clock(), now());

    // One second short of the 1800 s period, so no life is added yet and one second is reported.
    advance(1799);
    EXPECT_EQ(LayerLives::regenerateLives(), 1);
    EXPECT_EQ(LayerLives::livesCount(), 4);
    advance(1);
    EXPECT_EQ(LayerLives::regenerateLives(), -1);
    EXPECT_EQ(LayerLives::livesCount(), 5);
    // Reaching five saves the current time here, whereas stopping below five saves 0.
    EXPECT_EQ(clock(), now());
}

TEST_F(LivesStoreTest, LosingAnotherLifeLeavesTheRunningClockAlone)
{
    LayerLives::setLivesCount(4);
    const int started = clock();
    advance(100);
    LayerLives::setLivesCount(3);
    // Restarting the clock at this loss would cost the player the 100 s already waited.
    EXPECT_EQ(clock(), started);
}

TEST_F(LivesStoreTest, SeveralPeriodsAddSeveralLivesAndStopTheClockBelowFive)
{
    LayerLives::setLivesCount(2);
    setSavedInt("lose_lives_time", now());
    // 3700 s hold two periods of 1800 s, so 2 lives become 4; the remaining 100 s are not carried
    // over.
    advance(3700);
    EXPECT_EQ(LayerLives::regenerateLives(), -1);
    EXPECT_EQ(LayerLives::livesCount(), 4);
    EXPECT_EQ(clock(), 0);
}

TEST_F(LivesStoreTest, CountsAreClampedToZeroToFive)
{
    LayerLives::setLivesCount(9);
    EXPECT_EQ(getSavedInt("livesNum", -1), 5);
    LayerLives::setLivesCount(-2);
    EXPECT_EQ(getSavedInt("livesNum", -1), 0);
    // Neither call lands on four lives, so the clock was never started.
    EXPECT_EQ(clock(), 0);
    // Saved values out of range are limited on reading as well, as they may not have come through
    // setLivesCount.
    setSavedInt("livesNum", 40);
    EXPECT_EQ(LayerLives::livesCount(), 5);
    setSavedInt("livesNum", -3);
    EXPECT_EQ(LayerLives::livesCount(), 0);
}

TEST_F(LivesStoreTest, TheRegenerationPerkShortensThePeriodButNeverToNothing)
{
    struct Case {
        int perk;
        int period;
    };
    // The period is 1800 * 100 / (100 + perk): a perk of 20 gives 1500 and one of 100 gives 900. A
    // negative perk counts as 0, and the result never drops below 1, even where 100 + perk would
    // overflow an int.
    const Case cases[] = {{0, 1800}, {-50, 1800}, {20, 1500}, {50, 1200}, {100, 900}, {179900, 1}, {INT_MAX, 1}};
    for (const Case& c : cases) {
        setSavedInt("booster_count34", c.perk);
        EXPECT_EQ(LayerLives::regenerationPeriod(), c.period) << c.perk;
    }
    // With a one-second period a long absence regenerates without dividing by zero.
    LayerLives::setLivesCount(0);
    // The perk of the last case is still saved, so each second since this start is worth a life,
    // and the limit of five has to catch the huge number.
    setSavedInt("lose_lives_time", 1);
    EXPECT_EQ(LayerLives::regenerateLives(), -1);
    EXPECT_EQ(LayerLives::livesCount(), 5);
}

TEST_F(LivesStoreTest, UnlimitedLivesExtendARunningPeriodAndRefill)
{
    EXPECT_FALSE(LayerLives::hasUnlimitedLives());
    LayerLives::addUnlimitedLivesTime(600);
    LayerLives::setLivesCount(1);
    // The new time is added to the end of the running period: 600 + 3600 = 4200 s. The same call
    // brings the lives from 1 back to 5.
    LayerLives::addUnlimitedLivesTime(3600);
    EXPECT_EQ(LayerLives::unlimitedSecondsLeft(), 4200);
    EXPECT_EQ(LayerLives::unlimitedEndTime(), now() + 4200);
    EXPECT_EQ(LayerLives::livesCount(), 5);
    EXPECT_TRUE(LayerLives::hasUnlimitedLives());
    advance(4200);
    EXPECT_FALSE(LayerLives::hasUnlimitedLives());
    EXPECT_EQ(LayerLives::unlimitedSecondsLeft(), 0);

    // Adding 3600 to this end time would overflow an int, so the sum stops at INT_MAX.
    setSavedInt("unlimitied_live_end_time", INT_MAX - 10);
    LayerLives::addUnlimitedLivesTime(3600);
    EXPECT_EQ(LayerLives::unlimitedEndTime(), INT_MAX);
}

TEST_F(LivesStoreTest, TheClockArmsOnlyAtFourLives)
{
    LayerLives::setLivesCount(3);
    setSavedInt("lose_lives_time", 0);
    LayerLives::armRegenerationClock();
    EXPECT_EQ(clock(), 0);
    // Writes the key directly, so that the arming call is what starts the clock and not
    // setLivesCount.
    setSavedInt("livesNum", 4);
    LayerLives::armRegenerationClock();
    EXPECT_EQ(clock(), now());
}

// A clock saved in the future (the date was set back) waits without counting.
TEST_F(LivesStoreTest, AClockInTheFutureCountsNothing)
{
    LayerLives::setLivesCount(3);
    setSavedInt("lose_lives_time", now() + 5000);
    EXPECT_EQ(LayerLives::regenerateLives(), -1);
    EXPECT_EQ(LayerLives::livesCount(), 3);
    // The difference between now and INT_MIN does not fit an int, yet such a start must not add
    // lives either.
    setSavedInt("lose_lives_time", INT_MIN);
    EXPECT_EQ(LayerLives::regenerateLives(), -1);
    EXPECT_EQ(LayerLives::livesCount(), 3);
}

} // namespace
