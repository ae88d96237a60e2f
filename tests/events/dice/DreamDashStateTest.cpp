/*
 * Checks the rules of the dream dash event without opening a screen: run time, dice, tickets,
 * timed gift periods, and the tables and formulas of DreamDashBoard. Tests write saved values,
 * some out of range, and call the static functions directly. The end time exists twice, saved
 * under kEndTimeKey and cached in LayerDreamDash::endTime, so a test that changes the saved one
 * resets the cache to -1 to have it read again. Case tables sit on the borders, one second or one
 * ticket to either side.
 */
#include "DiceTestSupport.h"
#include "events/dice/DreamDashBoard.h"
#include "events/dice/LayerDreamDash.h"
#include "level_data/LevelData.h"

namespace {

class DreamDashStateTest : public dice_test::DiceTest {
protected:
    void SetUp() override
    {
        DiceTest::SetUp();
        LayerDreamDash::endTime = -1;
    }
    // The event started `ago` seconds ago, as the scheduler leaves it.
    void startedAgo(int ago)
    {
        // Works back from the end: a run begun 5 seconds ago has kRunSeconds - 5 left. The cache
        // is dropped afterwards, or the previous case's end would still be used.
        setSavedInt(LayerDreamDash::kEndTimeKey, now() - ago + LayerDreamDash::kRunSeconds);
        LayerDreamDash::endTime = -1;
    }
};

TEST_F(DreamDashStateTest, AStartResetsTheRunAndItsCachedEnd)
{
    setSavedInt("dice_count", 9);
    setSavedInt("dream_ticket", 7);
    setSavedInt("m_arrowIndex", 12);
    // The cache was read before the new start, in the same run of the program.
    setSavedInt(LayerDreamDash::kEndTimeKey, now() + 100);
    // This read fills the cache with the old end. ParseData has to replace it, or the new run
    // would still report 100 seconds.
    EXPECT_EQ(LayerDreamDash::secondsLeft(), 100);
    LayerDreamDash::ParseData();
    EXPECT_EQ(LayerDreamDash::secondsLeft(), 432000);
    EXPECT_EQ(LayerDreamDash::getDiceCount(), 3);
    EXPECT_EQ(LayerDreamDash::ticket(), 0);
    EXPECT_EQ(getSavedInt("m_arrowIndex", -1), 0);
    EXPECT_EQ(getSavedInt("dice_index", -1), 1);
    EXPECT_FALSE(getSavedBool("initDeamData", true));
    // A new run also opens the first timed gift period, 600 seconds long.
    EXPECT_EQ(engine::UserDefault::getInstance()->getDoubleForKey("giftTime_endTime", 0.0), now() + 600.0);

    // A full run of 432000 seconds is accepted; one second more cannot come from a real start and
    // reads as not running, like an end that is now or past.
    for (const auto& [ahead, left] : {std::pair{432000, 432000}, {432001, -1}, {0, -1}, {-5, -1}}) {
        setSavedInt(LayerDreamDash::kEndTimeKey, now() + ahead);
        LayerDreamDash::endTime = -1;
        EXPECT_EQ(LayerDreamDash::secondsLeft(), left) << ahead;
    }
}

TEST_F(DreamDashStateTest, ThePopupChainOpensOnAFreshStartOrAFullSetOfTickets)
{
    struct Case {
        int startedAgo;
        int tickets;
        int shownAgo;  // 0: never shown
        bool show;
    };
    // Two ways to show: the run began less than 15 seconds ago, or there are exactly 12 tickets,
    // since 11 and 13 both fail. Either way, 1020 seconds since the last showing are still too few
    // and 1021 are enough. Once the run is over, even 12 tickets do not help.
    const Case cases[] = {
        {5, 0, 0, true},       {14, 3, 2000, true},   {5, 0, 500, false},    {100, 12, 0, true},
        {100, 11, 0, false},   {100, 13, 0, false},   {100, 12, 1020, false}, {100, 12, 1021, true},
        {432001, 12, 0, false}, {15, 0, 0, false},
    };
    for (const Case& c : cases) {
        startedAgo(c.startedAgo);
        setSavedInt("dream_ticket", c.tickets);
        setSavedInt("dream_showtime", c.shownAgo == 0 ? 0 : now() - c.shownAgo);
        EXPECT_EQ(LayerDreamDash::shouldShow(), c.show) << c.startedAgo << " " << c.tickets << " " << c.shownAgo;
    }
    LayerDreamDash::markShown();
    EXPECT_EQ(getSavedInt("dream_showtime", 0), now());
}

TEST_F(DreamDashStateTest, DiceAndTicketsCountTogether)
{
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "add_dice_num", [&posts](engine::Ref*) { ++posts; });
    EXPECT_EQ(LayerDreamDash::getDiceCount(), 3);
    // Taking more than there is stops at 0: 3 - 5 does not become -2. The notification is still
    // posted once.
    LayerDreamDash::addDice(-5);
    EXPECT_EQ(LayerDreamDash::getDiceCount(), 0);
    EXPECT_EQ(posts, 1);
    // Saved directly, past addDice, to show that reading also treats a negative count as 0.
    setSavedInt("dice_count", -4);
    EXPECT_EQ(LayerDreamDash::getDiceCount(), 0);
    // Full sets of twelve count as three dice each: 25 tickets and 2 dice give 2 * 3 + 2 = 8.
    // Negative tickets take nothing away, so -7 with 1 die stays 1.
    for (const auto& [tickets, dice, throwable] : {std::tuple{25, 2, 8}, {0, 0, 0}, {11, 0, 0}, {-7, 1, 1}}) {
        setSavedInt("dream_ticket", tickets);
        setSavedInt("dice_count", dice);
        EXPECT_EQ(LayerDreamDash::throwableDice(), throwable) << tickets;
    }
}

TEST_F(DreamDashStateTest, TimedGiftPeriodsRunTenMinutesFromLevel31)
{
    LevelData::setCurrentLevel(30);
    EXPECT_EQ(LayerDreamDash::giftSecondsLeft(), -1);
    LevelData::setCurrentLevel(31);
    struct Case {
        double end;  // from now; NaN-free, 0 for none
        bool none;
        int left;
        int storedAhead;
    };
    // A period of ten minutes is followed by a pause of ten. An end 10 or 599 seconds ago is still
    // in the pause and gives -1; at 600 a new period starts and its end is stored. An end 700
    // seconds ahead is longer than a period can be, so it gives -1 and stays as stored.
    const Case cases[] = {
        {0, true, 600, 600}, {100, false, 100, 100}, {-10, false, -1, -10}, {-599, false, -1, -599},
        {-600, false, 600, 600}, {700, false, -1, 700},
    };
    for (const Case& c : cases) {
        engine::UserDefault::getInstance()->setDoubleForKey("giftTime_endTime", c.none ? 0.0 : now() + c.end);
        EXPECT_EQ(LayerDreamDash::giftSecondsLeft(), c.left) << c.end;
        EXPECT_EQ(engine::UserDefault::getInstance()->getDoubleForKey("giftTime_endTime", 0.0), now() + c.storedAhead)
            << c.end;
    }
}

TEST_F(DreamDashStateTest, TheMapIconOpensTheMapUntilItsGuideWasShown)
{
    LayerDreamDash::WsdlGame();
    EXPECT_EQ(SceneHome::layerToShow, kLayerDreamDashMap);
    setSavedBool("showDreamDashLevelGuide", true);
    // The same call now leads to the dice screen, because the saved flag alone decides between the
    // two layers.
    LayerDreamDash::WsdlGame();
    EXPECT_EQ(SceneHome::layerToShow, kLayerDreamDash);
}

TEST_F(DreamDashStateTest, FreshBoardsHoldTheFixedKindsAndDrawnPoolKinds)
{
    for (int level = 0; level < DreamDashBoard::kLevels; ++level) {
        // With false the kinds are drawn, so the test checks the size and the five fixed kinds but
        // not their order.
        const std::vector<int> kinds = DreamDashBoard::drawToolKinds(level, false);
        ASSERT_EQ(static_cast<int>(kinds.size()), DreamDashBoard::toolCount(level));
        for (int fixed : {25, 27, 14, 24, 22}) {
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), fixed), kinds.end()) << level << " " << fixed;
        }
    }
    // With true, level 0 has one fixed order. Its second entry, 25, is the money bag that the
    // first roll lands on.
    EXPECT_EQ(DreamDashBoard::drawToolKinds(0, true), (std::vector<int>{2, 25, 22, 4, 14, 26, 0, 3, 27, 24}));
    EXPECT_EQ(DreamDashBoard::drawToolKinds(4, true).size(), 12u);
}

TEST_F(DreamDashStateTest, DamagedIndicesReadTheNearestEntry)
{
    EXPECT_EQ(DreamDashBoard::moneyStep(-3), 800);
    EXPECT_EQ(DreamDashBoard::boardCoins(9), 25000);
    EXPECT_EQ(DreamDashBoard::toolCount(7), 12);
    EXPECT_EQ(DreamDashBoard::clampPlace(77), 29);
    // Tools begin at place 1, so 0 reads as 1; the token may stand on 0, and there a negative
    // place reads as 0.
    EXPECT_EQ(DreamDashBoard::toolPosition(0, 0), DreamDashBoard::toolPosition(0, 1));
    EXPECT_EQ(DreamDashBoard::tokenPosition(0, -4), DreamDashBoard::tokenPosition(0, 0));
}

TEST_F(DreamDashStateTest, PotTextsAndTheCountUp)
{
    for (const auto& [pot, text] : {std::pair{1500, "+1,5k"}, {3000, "+3,0k"}, {0, "+0,0k"}, {12345, "+12,3k"}}) {
        EXPECT_EQ(DreamDashBoard::potText(pot), text);
    }
    std::vector<int> shown;
    // Ends only when the value meets 12000 exactly, so a step that went past the goal would loop
    // forever.
    for (int value = 0; value != 12000;) {
        value = DreamDashBoard::countUpStep(value, 12000);
        shown.push_back(value);
    }
    EXPECT_EQ(shown.front(), 2000);
    EXPECT_EQ(shown.back(), 12000);
    EXPECT_LT(shown.size(), 60u);
    // The step shrinks with the distance: 2000 from 0, but 3 when 6 are left. With 2 left, a step
    // of 3 would overshoot, so the value stops at the goal.
    EXPECT_EQ(DreamDashBoard::countUpStep(11994, 12000), 11997);
    EXPECT_EQ(DreamDashBoard::countUpStep(11998, 12000), 12000);
}

} // namespace
