/*
 * Follows a monkey run from its start through paying a step, the walk of the marker, the chests
 * and the restart after step 8. Paying saves the step as finished, a curtain then replaces the
 * popup with a new one, and it is this new popup that plays the finish and saves the next step.
 * The tests can therefore set a step with its finish flag and open the popup to begin right at the
 * walk. What is saved and what is shown change at different moments, and the time steps check
 * both.
 */
#include "events/minigames/LayerMonkeyRun.h"

#include "MiniGamesTestSupport.h"
#include "common/SavedSettings.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerMonkeyRunRestart.h"
#include "events/minigames/LayerMonkeyRunShop.h"
#include "events/minigames/MonkeyRunIcon.h"
#include "level_flow/LayerRewardList2.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"
#include "stores/PendingRewards.h"

namespace {

class MonkeyRunTest : public minigames_test::MiniGameTest {
protected:
    // The base setup clears the end time, so the run starts after it.
    void SetUp() override
    {
        MiniGameTest::SetUp();
        startMonkeyRun();
    }
    LayerMonkeyRun* open()
    {
        popup = LayerMonkeyRun::openOn(scene);
        return popup;
    }
    engine::Node* panel() const { return popup->panel(); }
    engine::ui::Widget* button(int entry) const { return dynamic_cast<engine::ui::Widget*>(named(panel(), entry)); }
    engine::Node* marker() const { return named(named(panel(), 1768), 2132); }
    float stepX(int index) const { return popup->stationNode(index)->getPositionX(); }
    // Has to come before open(), which plays the finish of the given step if `finished` is set.
    static void setRun(int step, bool finished)
    {
        setSavedInt("monkey_level", step);
        setSavedInt("monkey_level_finish", finished ? 1 : 0);
    }

    LayerMonkeyRun* popup = nullptr;
};

// Starting overwrites whatever an earlier run left: step 6, three restarts and even a negative
// ticket count. 48 hours are 172800 s, and the 30 tickets pay for step 1 and nothing more.
TEST_F(MonkeyRunTest, ARunStartsAtStepOneWithThirtyTicketsForFortyEightHours)
{
    setSavedInt("monkey_level", 6);
    setSavedInt("monkey_restart_times", 3);
    setSavedInt("monkey_run_ticket", -4);
    LayerMonkeyRun::startEvent();
    EXPECT_EQ(LayerMonkeyRun::level(), 1);
    EXPECT_EQ(LayerMonkeyRun::ticket(), 30);
    EXPECT_EQ(LayerMonkeyRunRestart::restartCount(), 0);
    EXPECT_FALSE(LayerMonkeyRun::isStepFinished());
    EXPECT_EQ(LayerMonkeyRun::secondsLeft(), 172800);
    EXPECT_DOUBLE_EQ(store()->getDoubleForKey("monkey_run_endtime"), now() + 172800.0);
    EXPECT_TRUE(LayerMonkeyRun::hasEnoughTickets());
    EXPECT_EQ(LayerMonkeyRun::playableSteps().levels, 1);

    setLevel(2999);
    EXPECT_FALSE(LayerMonkeyRun::isActive());
    setLevel(3000);
    EXPECT_TRUE(LayerMonkeyRun::isActive());
}

// A run that just started shows itself even with 10 tickets, but once only. 16 s later that is
// over: the tickets must now pay for the step, which 10 do not and 30 do, and more than 480 s must
// have passed since the last showing, so 480 is too early and 481 is enough.
TEST_F(MonkeyRunTest, TheHomeMapOpensItFreshOrEveryEightMinutesWithEnoughTickets)
{
    setSavedInt("monkey_run_ticket", 10);
    EXPECT_TRUE(LayerMonkeyRun::shouldShow());
    LayerMonkeyRun::markShown();
    EXPECT_FALSE(LayerMonkeyRun::shouldShow());
    engine::Clock::advance(16);
    setSavedInt("monkey_run_showtime", 0);
    EXPECT_FALSE(LayerMonkeyRun::shouldShow());
    LayerMonkeyRun::addTickets(20);
    EXPECT_TRUE(LayerMonkeyRun::shouldShow());
    setSavedInt("monkey_run_showtime", now() - 480);
    EXPECT_FALSE(LayerMonkeyRun::shouldShow());
    setSavedInt("monkey_run_showtime", now() - 481);
    EXPECT_TRUE(LayerMonkeyRun::shouldShow());
}

TEST_F(MonkeyRunTest, TheIconOpensThePopupWhichNotesWhenItShowed)
{
    engine::Node* layout = loadLayout(2139);
    MonkeyRunIcon* icon = MonkeyRunIcon::create();
    icon->attachToLayout(layout, scene);
    EXPECT_EQ(scene->getChildByName("MonkeyRunIcon"), icon);
    EXPECT_EQ(labelText(textLabelOf(named(named(layout, 50), 346))), "1");
    // Moves the clock away from the run's start, so that only a time noted at the opening can
    // match.
    engine::Clock::advance(100);
    tapNode(named(layout, 50));
    EXPECT_EQ(soundCount("tf_win_pet"), 1);
    ASSERT_NE(dynamic_cast<LayerMonkeyRun*>(scene->getChildByName(stringTableEntry(2152))), nullptr);
    EXPECT_EQ(getSavedInt("monkey_run_showtime", 0), now());
}

TEST_F(MonkeyRunTest, PlayPaysTheStepAndTheCurtainWalksTheTrackOn)
{
    int* checks = countPosts("check_show_layer");
    // Set by hand to see the opening clear it; left on, it would still ask for the run to be
    // opened.
    LayerMonkeyRun::isRestart = true;
    open();
    EXPECT_FALSE(LayerMonkeyRun::isRestart);
    EXPECT_EQ(labelText(named(panel(), 1581)), getStringById(351) + " 30");
    // The tickets and the finish flag are saved at the tap, before the curtain moves, so a paid
    // step is not lost if the game ends during the animation.
    tapNode(button(151));
    EXPECT_EQ(LayerMonkeyRun::ticket(), 0);
    EXPECT_TRUE(LayerMonkeyRun::isStepFinished());
    EXPECT_FALSE(button(4)->isEnabled());
    stepSeconds(2.05f);
    auto* curtain = dynamic_cast<engine::SkeletonAnimation*>(named(named(panel(), 2048), 2049));
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getCurrentAnimationName(), "open");
    stepSeconds(1.0f);
    LayerMonkeyRun* first = popup;
    // The new popup is found as the last child of the scene. `popup` has to point to it from here
    // on, because the first one is removed shortly after and the helpers would read a dead node.
    popup = dynamic_cast<LayerMonkeyRun*>(scene->getChildren().back());
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup, first);
    stepSeconds(0.4f);
    EXPECT_EQ(countOfType<LayerMonkeyRun>(scene), 1);
    // One popup replaced the other, so the home map has not been told to go on; that happens only
    // with the close button below.
    EXPECT_EQ(*checks, 0);

    // The new popup plays the finish of step 1.
    EXPECT_FALSE(button(151)->isEnabled());
    stepSeconds(0.4f);
    EXPECT_EQ(LayerMonkeyRun::level(), 2);
    EXPECT_FALSE(LayerMonkeyRun::isStepFinished());
    stepSeconds(0.55f);
    EXPECT_FLOAT_EQ(marker()->getPositionX(), stepX(1));
    EXPECT_TRUE(button(151)->isEnabled());
    stepSeconds(1.0f);
    EXPECT_TRUE(named(panel(), 2042)->isVisible());

    tapNode(button(4));
    stepSeconds(0.4f);
    EXPECT_EQ(*checks, 1);
}

// The shop's node carries the name "LayerMagicPairShop" here too, so only the cast shows that it
// is the monkey run's own.
TEST_F(MonkeyRunTest, PlayWithTooFewTicketsOnlyOpensTheShop)
{
    setSavedInt("monkey_run_ticket", 29);
    open();
    tapNode(button(151));
    EXPECT_NE(dynamic_cast<LayerMonkeyRunShop*>(scene->getChildByName("LayerMagicPairShop")), nullptr);
    EXPECT_EQ(LayerMonkeyRun::ticket(), 29);
    EXPECT_FALSE(LayerMonkeyRun::isStepFinished());
}

TEST_F(MonkeyRunTest, TheSecondStepsChestPaysThroughItsRewardPopup)
{
    setRun(2, true);
    open();
    // The marker sets off after 2/3 s and the chest opens one second later, so 0.95 s is just too
    // early and 1.05 s is enough.
    stepSeconds(2.0f / 3.0f + 0.95f);
    EXPECT_EQ(childOfType<LayerRewardList2>(scene), nullptr);
    stepSeconds(0.1f);
    auto* chest = childOfType<LayerRewardList2>(scene);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->drops()[0].count, 3000);
    // The second reward is drawn from two kinds, so either is right.
    EXPECT_TRUE(chest->drops()[1].kind == kItemLevelBooster || chest->drops()[1].kind == kItemExtraMoves);
    EXPECT_FLOAT_EQ(marker()->getPositionX(), popup->chestNode(0)->getPositionX());
    EXPECT_EQ(LayerMonkeyRun::level(), 3);
}

// The owed rewards and the waiting chest are two saved records of one prize. After a kill between
// them both are still there, and the coins must rise by 3000, not 6000, although payAll and the
// reopened chest both run.
TEST_F(MonkeyRunTest, AKillAsTheChestOpensLeavesItToBePaidOnce)
{
    setRun(2, true);
    const int coins = ItemCoins::coins();
    open();
    // The kill comes as the chest stops waiting, after its rewards were made owed.
    ASSERT_TRUE(engine_test::killedAtChangeOf("monkey_chest_pending", [this] { stepSeconds(3.0f); }, 2));
    popup->removeFromParent();
    step();
    // The next start: the home map pays what is owed, and the popup opens what still waits.
    PendingRewards::payAll();
    open();
    stepSeconds(0.1f);
    auto* chest = childOfType<LayerRewardList2>(scene);
    ASSERT_NE(chest, nullptr) << "the chest opens again";
    stepSeconds(5.0f);
    EXPECT_EQ(childOfType<LayerRewardList2>(scene), nullptr) << "claimed and closed";
    EXPECT_EQ(ItemCoins::coins(), coins + 3000) << "paid once";
    EXPECT_TRUE(PendingRewards::entries().empty());
}

TEST_F(MonkeyRunTest, AfterStepEightTheRestartPopupStartsTheRunAgain)
{
    setRun(8, true);
    setSavedInt("monkey_run_ticket", 55);
    open();
    // The marker sets off 2/3 s after the popup opened; the restart follows 6.35 s later.
    stepSeconds(2.0f / 3.0f + 6.3f);
    EXPECT_EQ(childOfType<LayerMonkeyRunRestart>(scene), nullptr);
    stepSeconds(0.1f);
    auto* restart = childOfType<LayerMonkeyRunRestart>(scene);
    ASSERT_NE(restart, nullptr);
    // The step stays 8 until the restart popup is closed. The tap then sets step 1, counts one
    // restart and puts marker and stations back, but leaves the 55 tickets alone.
    EXPECT_EQ(LayerMonkeyRun::level(), 8);
    tapNode(named(restart->panel(), 4));
    EXPECT_EQ(LayerMonkeyRun::level(), 1);
    EXPECT_EQ(LayerMonkeyRunRestart::restartCount(), 1);
    EXPECT_EQ(LayerMonkeyRun::ticket(), 55);
    EXPECT_FLOAT_EQ(marker()->getPositionX(), stepX(0));
    EXPECT_EQ(popup->stationTimeline(7)->getCurrentFrame(), 0);
}

} // namespace
