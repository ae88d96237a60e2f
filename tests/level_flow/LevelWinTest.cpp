// The won screen's sums and its event panels: the level's coin bonus with the coin perk, the
// interstitial's parity by continue, the lose analytics' share of bubbles left, and one panel for
// exactly each event that runs.

#include <functional>
#include <string>
#include <vector>

#include "LevelFlowTestSupport.h"
#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerMonopoly.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "events/minigames/LayerShellFloors.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/wheels/GameJackpot.h"
#include "events/wheels/LayerWishWheel.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerLevelLose.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerLevelWin.h"
#include "stores/StarProgressBar.h"

namespace {

// The rows fit a base of 100 coins plus 10 for each full 95 levels, raised by the perk's percent
// and cut to whole coins. Level 190 gives 100 + 2 * 10 = 120, and 50 percent more makes 180. Level
// 95 with 1 percent comes to 111.1 and pays 111. A negative percent counts as none, so level 1 at
// -5 still pays 100.
TEST(LevelWinSums, TheCoinBonusGrowsEveryNinetyFiveLevelsAndWithThePerk)
{
    struct Case {
        int level;
        int percent;
        int bonus;
    };
    for (const Case& c : {Case{1, 0, 100}, Case{94, 0, 100}, Case{95, 0, 110}, Case{3000, 0, 410}, Case{190, 50, 180},
                          Case{1, 10, 110}, Case{1, -5, 100}, Case{95, 1, 111}}) {
        SCOPED_TRACE(std::to_string(c.level) + "@" + std::to_string(c.percent));
        EXPECT_EQ(LayerLevelWin::levelBonus(c.level, c.percent), c.bonus);
    }
}

// Parity matters below level 50: an even number of continues asks and an odd one does not. From 50
// on the count no longer matters, which the pair 49 and 50 shows, both with 3 continues and with
// opposite answers.
TEST(LevelWinSums, BelowLevelFiftyEveryOtherContinueAsksForAnInterstitial)
{
    struct Case {
        int newLevel;
        int continues;
        bool asks;
    };
    for (const Case& c : {Case{4, 0, true}, Case{5, 1, false}, Case{6, 2, true}, Case{49, 3, false}, Case{50, 3, true},
                          Case{51, 0, true}, Case{3001, 7, true}}) {
        SCOPED_TRACE(std::to_string(c.newLevel) + "/" + std::to_string(c.continues));
        EXPECT_EQ(LayerLevelWin::asksInterstitial(c.newLevel, c.continues), c.asks);
    }
}

// The share is cut down, not rounded: 149 of 150 is 9.93 tenths and reports 9. The last two rows
// keep a total of zero or less from being used as a divisor.
TEST(LevelWinSums, TheLoseAnalyticsCountTenthsAndZeroForAFieldNeverCounted)
{
    EXPECT_EQ(LayerLevelLose::leftBubbleTenths(30, 150), 2);
    EXPECT_EQ(LayerLevelLose::leftBubbleTenths(149, 150), 9);
    EXPECT_EQ(LayerLevelLose::leftBubbleTenths(0, 150), 0);
    EXPECT_EQ(LayerLevelLose::leftBubbleTenths(30, 0), 0);
    EXPECT_EQ(LayerLevelLose::leftBubbleTenths(30, -4), 0);
}

// The events' end times are static and outlive a test, so this fixture puts them back to a stopped
// state on both sides of each test.
class LevelWinPanels : public level_flow_test::LevelFlowTest {
protected:
    void SetUp() override
    {
        LevelFlowTest::SetUp();
        stopAll(-1);
    }
    void TearDown() override
    {
        stopAll(-1);
        LevelFlowTest::TearDown();
    }
    // Pointers to the events' own static end times, so a write through the list changes what the
    // win screen reads. A new event with a panel belongs both here and in the rows of the panel
    // test.
    static std::vector<int*> endTimes()
    {
        return {&LayerShellFloors::endTime, &GameJackpot::endTime,      &LayerMonopoly::endTime,
                &LayerMagicPair::endTime,   &LayerMonkeyRun::endTime,   &LayerDreamDash::endTime,
                &LayerWishWheel::endTime,   &LayerTreasureExpress::endTime, &LayerJigsawEvent::endTime,
                &LayerAsiaJourney::endTime};
    }
    static void stopAll(int value)
    {
        for (int* end : endTimes()) {
            *end = value;
        }
    }
    // Looks up the panels among the screen's direct children by their string table names and
    // returns the entries found in rising order. The range also covers entry 36, which no row
    // expects, so a panel under that name would fail the comparison too.
    std::vector<int> panelsShown(engine::Node* screen)
    {
        std::vector<int> shown;
        for (int entry = 33; entry <= 43; ++entry) {
            if (screen->getChildByName(stringTableEntry(entry)) != nullptr) {
                shown.push_back(entry);
            }
        }
        return shown;
    }
};

// The stars, the play count and the coins have to reach the save as one change. The callback runs
// the whole refresh, and the kill is placed at the last of the three values, where a piecemeal
// save would already have written the others.
TEST_F(LevelWinPanels, AKillWhileTheWinIsSavedLeavesItsStarsAndCoinsTogetherOrNeither)
{
    LevelData::setCurrentLevel(7);
    setSavedInt("level_play_times", 4);
    setSavedInt("top_star_num", 10);
    setSavedInt("goldCount", 500);
    StarProgressBar::starsCount = 2;
    LayerBubbleHud::coinsCount = 40;
    LayerLevelWin* screen = LayerLevelWin::create();
    scene->addChild(screen);
    // The kill comes as the coins are about to be saved, after the stars and the play count.
    ASSERT_TRUE(engine_test::killedAtChangeOf("goldCount", [screen] { screen->refresh(); }));
    EXPECT_EQ(getSavedInt("top_star_num", 0), 10);
    EXPECT_EQ(getSavedInt("goldCount", 0), 500);
    EXPECT_EQ(getSavedInt("level_play_times", 0), 4);
    // These counters are static, so what this test collected would otherwise be carried into the
    // next one.
    StarProgressBar::starsCount = 0;
    LayerBubbleHud::coinsCount = 0;
}

TEST_F(LevelWinPanels, EachRunningEventShowsItsOwnPanelAndNoOther)
{
    LevelData::setCurrentLevel(1);
    // A full shell ticket bar takes no more: the shell floors would show nothing.
    setSavedInt("shell_ticket", 3);
    struct Row {
        int* endTime;
        int nameEntry;
    };
    const std::vector<Row> rows = {
        {&LayerShellFloors::endTime, 33}, {&GameJackpot::endTime, 34},       {&LayerMonopoly::endTime, 35},
        {&LayerMagicPair::endTime, 37},
        {&LayerMonkeyRun::endTime, 38},   {&LayerDreamDash::endTime, 39},    {&LayerWishWheel::endTime, 40},
        {&LayerTreasureExpress::endTime, 41}, {&LayerJigsawEvent::endTime, 42}, {&LayerAsiaJourney::endTime, 43},
    };
    {
        stopAll(0);
        LayerLevelWin* screen = LayerLevelWin::create();
        scene->addChild(screen);
        // With each end time at 0 no panel may appear, which shows that the panels in the rows
        // below come from the one event started there.
        screen->showEventPanels(1);
        EXPECT_TRUE(panelsShown(screen).empty()) << "no event runs";
        screen->removeFromParent();
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nameEntry);
        // Stops the event of the previous row first; two running events would show two panels.
        stopAll(0);
        *row.endTime = gameClockSeconds() + 600;
        LayerLevelWin* screen = LayerLevelWin::create();
        scene->addChild(screen);
        screen->showEventPanels(2);
        EXPECT_EQ(panelsShown(screen), std::vector<int>{row.nameEntry});
        EXPECT_EQ(screen->panelCount(), 1);
        screen->showEventPanels(2);
        EXPECT_EQ(panelsShown(screen), std::vector<int>{row.nameEntry}) << "shown again, the old panel goes";
        // Gives the panels a second and a half before the tickets are read. The shell count
        // started at 3, and two showings bring it to 5.
        step(90);
        if (row.nameEntry == 33) {
            EXPECT_EQ(LayerShellFloors::ticket(), 5) << "a ticket for each showing";
        }
        screen->removeFromParent();
        step(1);
    }
}

} // namespace
