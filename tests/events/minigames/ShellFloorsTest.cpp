/*
 * Covers the shell event from its saved numbers up to its screen: tickets, times and prices first,
 * then picks under scripted draws, then the taps of a whole run. A run starts by paying ten
 * tickets or coins for the missing ones, each pick either climbs a floor with a reward or meets
 * the ghost, and it ends by collecting or giving up. Floor, ghost floor and rewards live in the
 * saved settings, and the screen works from them. A test that changes them under an open screen
 * must therefore call refresh().
 */
#include "events/minigames/LayerShellFloors.h"

#include "MiniGamesTestSupport.h"
#include "common/SavedSettings.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerShellDialog.h"
#include "events/minigames/LayerShellIcon.h"
#include "events/minigames/LayerShellTicketBar.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

using minigames_test::ScriptedClock;
using minigames_test::ScriptedDraws;
using minigames_test::scripted;

class ShellFloorsTest : public minigames_test::MiniGameTest {
protected:
    // Starting the event also sets the tickets to 0, where a fresh save reads 10, so tickets have
    // to be set after this call.
    void startEvent()
    {
        LayerShellFloors::endTime = now() + LayerShellFloors::kRunSeconds;
        LayerShellFloors::ParseData();
    }
    // A ghost floor of -1 means that the ghost has not been caught in this run. The count of
    // revives is left as it is.
    static void setRun(int floor, int ghostFloor = -1)
    {
        setSavedInt("shell_floor", floor);
        setSavedInt("ghost_floor", ghostFloor);
    }
    // The 1.5 s let the screen settle before a test taps it.
    LayerShellFloors* open()
    {
        screen = LayerShellFloors::create();
        scene->addChild(screen, 1);
        stepSeconds(1.5f);
        return screen;
    }
    // `i` counts from 0 while the nodes are named from 1: index 2 is "Shell3".
    engine::Node* shellButton(int i) const
    {
        return childByEntries(screen->content(), {412, 413}) ->getChildByName("Shell" + std::to_string(i + 1))->getChildByName("Button");
    }
    // The dialogs share one class and differ by name; the result is null while the asked one is
    // not open.
    LayerShellDialog* dialog(const char* name) const { return dynamic_cast<LayerShellDialog*>(screen->getChildByName(name)); }
    // addCoins takes a change, not a total, so the difference is added; it is negative when the
    // player has more.
    static void setCoins(int coins) { ItemCoins::addCoins(coins - ItemCoins::coins()); }

    LayerShellFloors* screen = nullptr;
};

// Reading limits the saved count to 0 to 10, and adding starts from that limited value but saves
// the sum unlimited: 12 reads as 10 and becomes 11, -3 reads as 0 and becomes 1.
TEST_F(ShellFloorsTest, TicketsReadAsZeroToTenAndTheWonLevelAddsOne)
{
    EXPECT_EQ(LayerShellFloors::ticket(), 10);
    const struct {
        int saved;
        int reads;
        int afterAdd;
    } cases[] = {{12, 10, 11}, {10, 10, 11}, {7, 7, 8}, {-3, 0, 1}};
    for (const auto& c : cases) {
        setSavedInt("shell_ticket", c.saved);
        EXPECT_EQ(LayerShellFloors::ticket(), c.reads) << c.saved;
        LayerShellFloors::addTickets(1);
        EXPECT_EQ(getSavedInt("shell_ticket", 0), c.afterAdd) << c.saved;
    }
}

TEST_F(ShellFloorsTest, TheEventRunsThreeDaysAndShowsItselfByItsRules)
{
    // An end time further off than a full run, even by one second, counts as no event and gives
    // -1.
    LayerShellFloors::endTime = now() + LayerShellFloors::kRunSeconds + 1;
    EXPECT_EQ(LayerShellFloors::secondsLeft(), -1);
    EXPECT_FALSE(LayerShellFloors::shouldShow());
    startEvent();
    EXPECT_EQ(LayerShellFloors::secondsLeft(), 259200);
    EXPECT_EQ(LayerShellFloors::ticket(), 0);
    // A fresh event shows itself even without tickets. After 16 s it needs the ten tickets, and
    // after a showing more than 900 s must pass: 900 is too early, 901 is enough.
    EXPECT_TRUE(LayerShellFloors::shouldShow());
    engine::Clock::advance(16);
    EXPECT_FALSE(LayerShellFloors::shouldShow());
    setSavedInt("shell_ticket", 10);
    EXPECT_TRUE(LayerShellFloors::shouldShow());
    LayerShellFloors::markShown();
    engine::Clock::advance(900);
    EXPECT_FALSE(LayerShellFloors::shouldShow());
    engine::Clock::advance(1);
    EXPECT_TRUE(LayerShellFloors::shouldShow());
}

TEST_F(ShellFloorsTest, ARunStartsForTheMissingTicketsInCoins)
{
    startEvent();
    int* stores = countPosts("show_coins_store");
    // Three of ten tickets are missing at 2000 coins each, so 6000 is the exact price. One coin
    // less opens the coin store and leaves the run unstarted.
    setSavedInt("shell_ticket", 7);
    setCoins(5999);
    EXPECT_FALSE(LayerShellFloors::startRun());
    EXPECT_EQ(*stores, 1);
    EXPECT_FALSE(LayerShellFloors::inRun());
    setCoins(6000);
    EXPECT_TRUE(LayerShellFloors::startRun());
    EXPECT_EQ(ItemCoins::coins(), 0);
    EXPECT_EQ(LayerShellFloors::floor(), 0);
    EXPECT_EQ(LayerShellFloors::ticket(), 0);
    EXPECT_EQ(LayerShellFloors::ghostFloor(), -1);

    // The first revive is free, the next two cost 15000 and later ones 35000. The five take
    // exactly the 100000 coins given.
    const int prices[] = {0, 15000, 15000, 35000, 35000};
    setCoins(100000);
    for (int price : prices) {
        const int before = ItemCoins::coins();
        EXPECT_TRUE(LayerShellFloors::revive());
        EXPECT_EQ(before - ItemCoins::coins(), price);
    }
    // One coin short: the store is asked for again and the failed revive is not counted.
    setCoins(34999);
    EXPECT_FALSE(LayerShellFloors::revive());
    EXPECT_EQ(*stores, 2);
    EXPECT_EQ(LayerShellFloors::revives(), 5);
}

// Thirteen numbers are needed. With fewer the whole text counts as empty, extra ones are ignored,
// a part that is no number reads as 0, and one too large for an int stops at 2147483647.
TEST_F(ShellFloorsTest, DamagedRewardTextsReadAsNothingFound)
{
    const struct {
        const char* saved;
        shell_rules::Counts counts;
    } cases[] = {
        {"", {}},
        {"1*2*3", {}},                                            // too short
        {"1*2*3*4*5*6*7*8*9*10*11*12", {}},                        // twelve counts
        {"1*2*3*4*5*6*7*8*9*10*11*12*13", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"1*2*3*4*5*6*7*8*9*10*11*12*13*14*15", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"x*y*z*1*1*1*1*1*1*1*1*1*99999999999", {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2147483647}},
    };
    for (const auto& c : cases) {
        store()->setStringForKey("shell_rewards", c.saved);
        EXPECT_EQ(LayerShellFloors::loadRewards(), c.counts) << c.saved;
    }
    shell_rules::Counts counts{};
    counts[3] = 2;
    LayerShellFloors::saveRewards(counts);
    EXPECT_EQ(store()->getStringForKey("shell_rewards"), "0*0*0*2*0*0*0*0*0*0*0*0*0");
}

TEST_F(ShellFloorsTest, APickSavesItsRewardAndItsFloorTogether)
{
    startEvent();
    setRun(6, 5);
    shell_rules::Counts counts{};
    // Kinds 4, 4, 4, 4; the ghost goes to shell (clock 2) and stays away (two floors from its catch).
    ScriptedDraws draws({4, 99, 4, 99, 4, 99, 4, 99, 2});
    ScriptedClock clock({2});
    const LayerShellFloors::Pick pick = LayerShellFloors::pickShell(1, counts, scripted(draws), scripted(clock));
    EXPECT_FALSE(pick.ghost);
    EXPECT_EQ(pick.contents[2], shell_rules::kGhost);
    // Going back to what was saved shows that floor 7 and the reward of kind 4 were both written
    // by the pick itself.
    restartSavedGame();
    EXPECT_EQ(LayerShellFloors::floor(), 7);
    EXPECT_EQ(LayerShellFloors::loadRewards()[4], 1);

    // No catch so far and a last draw of 0: picking shell 0 meets the ghost although the clock
    // still gives 2. The floor stays 10 and becomes the ghost floor, and counts[4] keeps the 1
    // from the first pick.
    setRun(10, -1);
    ScriptedDraws forced({4, 99, 4, 99, 4, 99, 4, 99, 0});
    const LayerShellFloors::Pick caught = LayerShellFloors::pickShell(0, counts, scripted(forced), scripted(clock));
    EXPECT_TRUE(caught.ghost);
    EXPECT_EQ(LayerShellFloors::floor(), 10);
    EXPECT_EQ(LayerShellFloors::ghostFloor(), 10);
    EXPECT_EQ(counts[4], 1);
}

TEST_F(ShellFloorsTest, TheIconShowsWhileTheEventRunsAndOpensTheScreen)
{
    engine::Node* layout = loadLayout(491);
    // One second too long for a run, so the icon starts hidden and has to notice the real start by
    // itself at its next update.
    LayerShellFloors::endTime = now() + LayerShellFloors::kRunSeconds + 1;
    auto* icon = LayerShellIcon::create();
    icon->attachToLayout(layout, scene);
    EXPECT_FALSE(layout->isVisible());
    startEvent();
    setSavedInt("shell_ticket", 10);
    stepSeconds(1.0f);
    EXPECT_TRUE(layout->isVisible());
    EXPECT_TRUE(named(layout, 346)->isVisible());
    EXPECT_EQ(labelText(childByEntries(layout, {493, 354})), "3d 00:00:00");
    tapNode(named(layout, 50));
    EXPECT_EQ(soundCount("tf_win_pet"), 1);
    auto* opened = childOfType<LayerShellFloors>(scene);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getLocalZOrder(), 1);
    engine::Clock::advance(LayerShellFloors::kRunSeconds);
    stepSeconds(1.0f);
    EXPECT_FALSE(layout->isVisible());
}

TEST_F(ShellFloorsTest, WithoutARunTheCloseButtonLetsTheHomeMapGoOn)
{
    startEvent();
    int* checks = countPosts("check_show_layer");
    open();
    EXPECT_TRUE(screen->mainButton()->isVisible());
    tapNode(named(screen->content(), 4));
    stepSeconds(0.3f);
    EXPECT_EQ(*checks, 0);
    stepSeconds(0.1f);
    EXPECT_EQ(*checks, 1);
    EXPECT_EQ(childOfType<LayerShellFloors>(scene), nullptr);
}

TEST_F(ShellFloorsTest, APickClimbsAFloorAndTheMainButtonOffersToCollect)
{
    startEvent();
    // With all ten tickets the start needs no coins.
    setSavedInt("shell_ticket", 10);
    open();
    tapNode(screen->mainButton());
    EXPECT_EQ(LayerShellFloors::floor(), 0);
    stepSeconds(1.0f);
    tapNode(shellButton(2));
    // Floor 0 never meets the ghost: the reward is saved at once.
    EXPECT_EQ(LayerShellFloors::floor(), 1);
    EXPECT_FALSE(named(screen->content(), 4)->isVisible() && dynamic_cast<engine::ui::Widget*>(named(screen->content(), 4))->isEnabled());
    // The pick's show lasts 67 frames at 60 a second, then 0.5 s and 2 s, about 3.62 s together;
    // the extra 0.2 s is margin. The close button is off until then.
    stepSeconds(67.0f / 60.0f + 0.5f + 2.0f + 0.2f);
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(named(screen->content(), 4))->isEnabled());
    EXPECT_TRUE(named(screen->mainButton(), 438)->isVisible());

    // Closing during the climb asks to collect; collecting shows the rewards and claiming pays.
    tapNode(named(screen->content(), 4));
    LayerShellDialog* confirm = dialog("ui_shell_quit");
    ASSERT_NE(confirm, nullptr);
    tapNode(named(confirm->panel(), 451));
    stepSeconds(0.4f);
    LayerShellDialog* rewards = dialog("ui_shell_reward");
    ASSERT_NE(rewards, nullptr);
    // A copy, since claiming empties the screen's counts. It proves that there was something to
    // lose.
    const shell_rules::Counts found = screen->counts();
    tapNode(named(rewards->panel(), 468));
    stepSeconds(1.2f);
    EXPECT_FALSE(LayerShellFloors::inRun());
    EXPECT_EQ(screen->counts(), shell_rules::Counts{});
    EXPECT_NE(found, shell_rules::Counts{});
    EXPECT_EQ(LayerShellFloors::loadRewards(), shell_rules::Counts{});
}

TEST_F(ShellFloorsTest, TheGhostOffersARevivePaidAfterTheFirstAndAGiveUp)
{
    startEvent();
    setRun(5);
    open();
    // No draws are scripted here, so floor 5 without an earlier catch has to bring the ghost every
    // time.
    tapNode(shellButton(0));
    EXPECT_EQ(LayerShellFloors::ghostFloor(), 5);
    stepSeconds(67.0f / 60.0f + 0.5f + 2.05f);
    EXPECT_TRUE(screen->ghostShown());
    EXPECT_FALSE(screen->mainButton()->isVisible());
    engine::Node* revive = childByEntries(screen->content(), {412, 425, 427});
    EXPECT_EQ(labelText(named(revive, 475)), "0");
    // The revive button is not yet tapped at the moment the ghost appears; it gets a little more
    // time first.
    stepSeconds(0.2f);
    tapNode(revive);
    // Reviving keeps the floor, so the climb goes on from 5 and not from the bottom.
    EXPECT_FALSE(screen->ghostShown());
    EXPECT_EQ(LayerShellFloors::floor(), 5);
    EXPECT_EQ(LayerShellFloors::revives(), 1);

    // Caught again seven floors on: the next revive costs 15000; giving up pays nothing.
    setRun(12, 5);
    screen->refresh();
    stepSeconds(1.0f);
    tapNode(shellButton(3));
    stepSeconds(67.0f / 60.0f + 0.5f + 2.2f);
    ASSERT_TRUE(screen->ghostShown());
    EXPECT_EQ(labelText(named(revive, 475)), "15000");
    const int coins = ItemCoins::coins();
    tapNode(childByEntries(screen->content(), {412, 425, 429}));
    LayerShellDialog* confirm = dialog("ui_shell_quit");
    ASSERT_NE(confirm, nullptr);
    tapNode(named(confirm->panel(), 451));
    // Giving up ends the run with the tickets spent, the coins unchanged and the found rewards
    // dropped.
    EXPECT_FALSE(LayerShellFloors::inRun());
    EXPECT_EQ(LayerShellFloors::ticket(), 0);
    EXPECT_EQ(ItemCoins::coins(), coins);
    EXPECT_EQ(LayerShellFloors::loadRewards(), shell_rules::Counts{});
}

// At floor 29 the main button leads straight to the rewards, with no pick and no question. Only
// entry 5 is filled, yet a coin item appears, and the 101500 it shows is exactly what claiming
// adds.
TEST_F(ShellFloorsTest, TheTopPaysItsCoinBonusEvenWithoutACoinPick)
{
    startEvent();
    setRun(29);
    shell_rules::Counts counts{};
    counts[5] = 1;
    LayerShellFloors::saveRewards(counts);
    open();
    EXPECT_TRUE(childByEntries(screen->content(), {412, 431})->isVisible());
    const int coins = ItemCoins::coins();
    tapNode(screen->mainButton());
    LayerShellDialog* rewards = dialog("ui_shell_reward");
    ASSERT_NE(rewards, nullptr);
    engine::Node* holder = rewards->panel()->getChildByName("Rewards");
    engine::Node* coinItem = holder->getChildByTag(LayerShellDialog::kItemTag + 0);
    ASSERT_NE(coinItem, nullptr);
    EXPECT_EQ(labelText(named(coinItem->getChildByTag(LayerShellDialog::kItemTag), 462)), "101500");
    tapNode(named(rewards->panel(), 468));
    stepSeconds(1.5f);
    EXPECT_EQ(ItemCoins::coins(), coins + 101500);
    EXPECT_FALSE(LayerShellFloors::inRun());
}

// The saved 10 already includes the new ticket, so the bar starts one lower at 9/10 and fills from
// 90 to 100 in about two seconds. Halfway it stands near 95; the text changes to 10/10 only at the
// end.
TEST_F(ShellFloorsTest, TheTicketBarFillsToItsNewTicket)
{
    setSavedInt("shell_ticket", 10);
    auto* bar = LayerShellTicketBar::create();
    scene->addChild(bar, 10);
    engine::Node* group = childByEntry(bar->getChildren().front(), 339);
    EXPECT_EQ(labelText(named(group, 342)), "9/10");
    EXPECT_TRUE(named(group, 346)->isVisible());
    stepSeconds(1.0f);
    EXPECT_NEAR(dynamic_cast<engine::ui::LoadingBar*>(named(group, 344))->getPercent(), 95.0f, 1.0f);
    stepSeconds(1.1f);
    EXPECT_EQ(labelText(named(group, 342)), "10/10");
    EXPECT_FLOAT_EQ(named(group, 349)->getPositionX(), 222.0f);
}

} // namespace
