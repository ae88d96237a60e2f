/*
 * Runs the monopoly popups and the home icon in a live scene. The tests seed saved integers,
 * static counters or the random seed, create a node, add it to the scene, then tap buttons and
 * step time before reading labels, positions and the item stores. The shared fixture starts each
 * test at level 40 with a run in progress, and the icon tests build on it. Several tests compare
 * holdings at the moment of payment with holdings after the closing flights, so that a reward can
 * be neither lost nor paid twice.
 */
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "DiceTestSupport.h"
#include "common/StringTable.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerMonopoly.h"
#include "events/dice/LayerMonopolyBuildReward.h"
#include "events/dice/LayerMonopolyHelp.h"
#include "events/dice/LayerMonopolyIntro.h"
#include "events/dice/LayerMonopolyPickThree.h"
#include "events/dice/MonopolyIcon.h"
#include "stores/EventClock.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/StarProgressBar.h"

namespace {

class MonopolyPopupsTest : public dice_test::DiceTest {
protected:
    void SetUp() override
    {
        DiceTest::SetUp();
        setLevel(40);
        // 400000 seconds lies within the 432000 that the icon still accepts as a run, so the event
        // counts as live until a test moves the clock or the end time.
        storeEventEndTime(LayerMonopoly::endTime, LayerMonopoly::kEndTimeKey, now() + 400000);
    }

    static std::string text(const engine::ui::Text* label) { return label != nullptr ? label->getString() : "<none>"; }
    // What the player holds of a kind: the timed ones in minutes of use left.
    static int held(GameItem kind)
    {
        // The range test relies on the timed kinds being numbered in one block. The division drops
        // part minutes: 720 seconds read as 12, 719 as 11.
        return kind >= kItemLightningTimed && kind <= kItemBoardBoostersTimed
                   ? ItemInventory::unlimitedSecondsLeft(kind) / 60
                   : ItemInventory::itemCount(kind);
    }
};

// --- the level-won panel ------------------------------------------------------------------------

TEST_F(MonopolyPopupsTest, TheLevelsStarsAreSavedAsTicketsAndTheBarWrapsPastAFullSet)
{
    // The 11 saved tickets and 3 stars make 14: one full set of 12, worth three dice, with 2 left
    // over. The panel therefore starts at 11/12 with a badge of 1 and ends at 2/12 with a badge of
    // 4, while the saved dice stay at 1.
    setSavedInt("monopoly_ticket", 11);
    setSavedInt("monopoly_dice_count", 1);
    StarProgressBar::starsCount = 3;
    LayerMonopolyIntro* panel = LayerMonopolyIntro::create();
    scene->addChild(panel);
    EXPECT_EQ(LayerMonopoly::ticket(), 14);
    // Tickets become dice only when the board opens.
    EXPECT_EQ(LayerMonopoly::diceCount(), 1);
    EXPECT_EQ(text(panel->panel().counter), "11/12");
    EXPECT_EQ(text(panel->panel().badgeCount), "1");
    EXPECT_NEAR(panel->panel().bar->getPercent(), 1100.0f / 12.0f, 0.01f);

    // After 0.9 s the bar is still climbing from 91.67 percent towards full. By 2.1 s it has
    // wrapped and rests at 2/12, or 16.67 percent.
    stepSeconds(0.9f);
    EXPECT_GT(panel->panel().bar->getPercent(), 1100.0f / 12.0f);
    stepSeconds(1.2f);
    EXPECT_NEAR(panel->panel().bar->getPercent(), 200.0f / 12.0f, 0.01f);
    // The marker's track is 222 units long, so 2/12 of it puts the marker at 37.
    EXPECT_NEAR(panel->panel().marker->getPositionX(), 222.0f * 2.0f / 12.0f, 0.01f);
    EXPECT_EQ(text(panel->panel().counter), "2/12");
    EXPECT_EQ(text(panel->panel().badgeCount), "4");
}

TEST_F(MonopolyPopupsTest, ALevelWonWithoutStarsMovesNothing)
{
    setSavedInt("monopoly_ticket", 5);
    // The star count is static, so it is set here even for zero instead of relying on what another
    // test left behind.
    StarProgressBar::starsCount = 0;
    LayerMonopolyIntro* panel = LayerMonopolyIntro::create();
    scene->addChild(panel);
    // Longer than the 2.1 s the wrap above is given, so a late movement of the bar would be caught
    // too.
    stepSeconds(2.5f);
    EXPECT_EQ(LayerMonopoly::ticket(), 5);
    EXPECT_EQ(text(panel->panel().counter), "5/12");
    EXPECT_NEAR(panel->panel().bar->getPercent(), 500.0f / 12.0f, 0.01f);
}

// --- pick three ---------------------------------------------------------------------------------

TEST_F(MonopolyPopupsTest, ThreeBoxesArePaidAsTheyOpenAndTheFourthStaysShut)
{
    LayerMonopolyPickThree* pick = LayerMonopolyPickThree::create();
    scene->addChild(pick);
    stepSeconds(1.5f);
    for (int i = 0; i < 3; ++i) {
        const auto& box = pick->box(i);
        // Read anew for each box: should two boxes hold the same kind, the second payment has to
        // come on top of the first.
        const int before = held(box.kind);
        tapNode(box.button);
        EXPECT_TRUE(pick->box(i).opened);
        // The test steps no time between the tap and this check, so the payment has to belong to
        // the opening and not to a later flight.
        EXPECT_EQ(held(box.kind), before + box.count) << i;
    }
    EXPECT_EQ(pick->picks(), LayerMonopolyPickThree::kPicksDone);
    EXPECT_EQ(text(dynamic_cast<engine::ui::Text*>(pick->layoutNode()->findChildByName(stringTableEntry(2589)))),
              "(3/3)");
    const GameItem shutKind = pick->box(3).kind;
    const int shutBefore = held(shutKind);
    // Calls the pick directly instead of tapping the button, so the limit of three has to hold
    // inside pick itself.
    pick->pick(3);
    EXPECT_FALSE(pick->box(3).opened);
    EXPECT_EQ(held(shutKind), shutBefore);

    // Taken after the three payments and before collecting. Kinds are pushed in order from 0 to
    // 10, so the index of an entry is its kind, which the loop at the end depends on.
    std::vector<int> counts;
    for (int kind = 0; kind <= 10; ++kind) {
        counts.push_back(held(static_cast<GameItem>(kind)));
    }
    stepSeconds(0.5f);
    tapNode(pick->collectButton());
    stepSeconds(2.5f);
    EXPECT_FALSE(inScene(pick));
    // The flights home pay nothing more.
    for (int kind = 0; kind <= 10; ++kind) {
        EXPECT_EQ(held(static_cast<GameItem>(kind)), counts[static_cast<std::size_t>(kind)]) << kind;
    }
}

TEST_F(MonopolyPopupsTest, BoxesHoldTheFirstElevenKindsAndTimedOnesForTenToFifteenMinutes)
{
    // Guards the range checks below: without it the test would pass even if no seed ever produced
    // a timed box.
    bool sawTimed = false;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        // The popup is never added to the scene, because its boxes are already filled when create
        // returns.
        LayerMonopolyPickThree* pick = LayerMonopolyPickThree::create();
        for (int i = 0; i < LayerMonopolyPickThree::kBoxes; ++i) {
            const auto& box = pick->box(i);
            ASSERT_GE(box.kind, kItemLevelBooster);
            ASSERT_LE(box.kind, kItemBoardBoostersTimed);
            if (box.kind >= kItemLightningTimed) {
                sawTimed = true;
                EXPECT_GE(box.count, 10);
                EXPECT_LE(box.count, 15);
            } else {
                EXPECT_EQ(box.count, 1);
            }
        }
    }
    EXPECT_TRUE(sawTimed);
}

// --- the building reward outside the board ------------------------------------------------------

TEST_F(MonopolyPopupsTest, ABuildingRewardOpenedElsewhereIsPaidAsItShows)
{
    const int coins = ItemCoins::coins();
    const int dice = LayerMonopoly::diceCount();
    LayerMonopolyBuildReward* reward = LayerMonopolyBuildReward::create();
    scene->addChild(reward);
    // Both amounts are in the stores as soon as the popup is in the scene, before any tap on
    // collect.
    EXPECT_EQ(ItemCoins::coins(), coins + 2000);
    EXPECT_EQ(LayerMonopoly::diceCount(), dice + 1);
    // The booster's kind is checked against a range, not one fixed value.
    const GameItem booster = reward->rewards()[1].kind;
    EXPECT_GE(booster, kItemLevelBooster);
    EXPECT_LE(booster, kItemGlowworms);
    step();
    tapNode(reward->layoutNode()->findChildByName(stringTableEntry(2580)));
    stepSeconds(2.5f);
    EXPECT_FALSE(inScene(reward));
    // The same totals as before the tap: collecting only closes the popup and adds nothing.
    EXPECT_EQ(ItemCoins::coins(), coins + 2000);
    EXPECT_EQ(LayerMonopoly::diceCount(), dice + 1);
}

// --- where the rewards fly on a tall screen --------------------------------------------------

TEST_F(MonopolyPopupsTest, OnATallScreenTheBoardsRewardsFlyToTheRaisedCountersAndTheDiceToTheDie)
{
    setTallScreen(1);
    // Where each icon that flies off `popup` after `collect` comes to rest.
    auto landings = [this](engine::Node* popup, engine::Node* collect) {
        // Children already present before the tap are left out, so only nodes added by collecting
        // can count as flying icons.
        const std::vector<engine::Node*> before(popup->getChildren().begin(), popup->getChildren().end());
        // The popup leaves the scene during the loop. This reference keeps it alive for the
        // inScene check and the walk over its children.
        engine::RefPtr<engine::Node> held(popup);
        tapNode(collect);
        std::map<const engine::Node*, engine::Vec2> last;
        // Holds every icon until the loop ends. A freed icon's address could otherwise be reused
        // by a later one, and the two would share one map entry and make the count too low. After
        // the return the keys serve only as identities and must not be dereferenced.
        std::vector<engine::RefPtr<engine::Node>> flights;
        // The limit of 150 frames ends the loop even if the popup never closes.
        for (int frame = 0; frame < 150 && inScene(popup); ++frame) {
            for (engine::Node* child : popup->getChildren()) {
                // The timers of delayed steps are hidden nodes of their own.
                if (std::find(before.begin(), before.end(), child) == before.end() && child->isVisible()) {
                    if (last.count(child) == 0) {
                        flights.emplace_back(child);
                    }
                    // Overwritten on each frame, so what remains is the last place the icon was
                    // seen.
                    last[child] = child->getPosition();
                }
            }
            step();
        }
        return last;
    };
    auto expectCounters = [](const std::map<const engine::Node*, engine::Vec2>& last, std::size_t icons) {
        EXPECT_EQ(last.size(), icons);
        // Seen last a frame before the landing.
        for (const auto& [icon, at] : last) {
            // An icon passes if it ends within 25 units of either target, the die or the raised
            // counter. One last seen at (60, 1368) is 13 units from the counter and passes. Which
            // icon goes to which target is not checked.
            const bool die = at.distance(engine::Vec2(575.0f, 150.0f)) < 25.0f;
            EXPECT_TRUE(die || at.distance(engine::Vec2(55.0f, 1380.0f)) < 25.0f) << at.x << ", " << at.y;
        }
    };

    // A static flag that outlives both popups, so it is switched back at the end to keep later
    // tests from starting with it set.
    LayerMonopoly::isMonopoly = true;
    LayerMonopolyBuildReward* reward = LayerMonopolyBuildReward::create();
    scene->addChild(reward);
    step();
    expectCounters(landings(reward, reward->layoutNode()->findChildByName(stringTableEntry(2580))), 3);

    LayerMonopolyPickThree* pick = LayerMonopolyPickThree::create();
    scene->addChild(pick);
    stepSeconds(1.5f);
    for (int i = 0; i < 3; ++i) {
        tapNode(pick->box(i).button);
    }
    stepSeconds(0.5f);
    expectCounters(landings(pick, pick->collectButton()), 3);
    LayerMonopoly::isMonopoly = false;
}

// --- help ---------------------------------------------------------------------------------------

TEST_F(MonopolyPopupsTest, TheHelpButtonOpensOneRulesPageThatCloses)
{
    LayerMonopoly* board = LayerMonopoly::create();
    scene->addChild(board);
    stepSeconds(0.5f);
    engine::Node* helpButton = board->findChildByName(stringTableEntry(894));
    tapNode(helpButton);
    // The second tap comes while the first page is open and must not stack another one on it.
    tapNode(helpButton);
    engine::Node* help = board->getChildByName(stringTableEntry(2522));
    // Asserted, not just expected, because the pointer is dereferenced further down.
    ASSERT_NE(dynamic_cast<LayerMonopolyHelp*>(help), nullptr);
    int pages = 0;
    // Counted by type, since a lookup by name returns a single node and would not reveal a second
    // page.
    for (engine::Node* child : board->getChildren()) {
        pages += dynamic_cast<LayerMonopolyHelp*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(pages, 1);
    stepSeconds(2.2f);
    tapNode(help->findChildByName(stringTableEntry(4)));
    stepSeconds(0.5f);
    EXPECT_EQ(board->getChildByName(stringTableEntry(2522)), nullptr);
}

// --- the home icon ------------------------------------------------------------------------------

class MonopolyIconTest : public MonopolyPopupsTest {
protected:
    // Has to run first in each icon test, as both pointers are null until then. The tests read
    // visibility from the holder, the layout the icon is attached to, and not from the icon.
    MonopolyIcon* attach()
    {
        holder = loadLayout(MonopolyIcon::kTimelineEntry);
        icon = MonopolyIcon::create();
        icon->attachToLayout(holder, scene);
        return icon;
    }
    engine::Node* holder = nullptr;
    MonopolyIcon* icon = nullptr;
};

TEST_F(MonopolyIconTest, TheBadgeCountsTheDiceTheTicketsWillMake)
{
    struct Case {
        int dice;
        int tickets;
        bool badge;
        const char* count;
    };
    // Each full set of 12 tickets adds three dice to the saved ones: 2 dice and 25 tickets make 2
    // + 6 = 8. With no dice and 11 tickets the sum is 0 and the badge is hidden.
    const Case cases[] = {{0, 11, false, "0"}, {0, 12, true, "3"}, {2, 25, true, "8"}};
    attach();
    for (const Case& c : cases) {
        setSavedInt("monopoly_dice_count", c.dice);
        setSavedInt("monopoly_ticket", c.tickets);
        // Nothing tells the icon that the saved values changed; it has to pick them up by itself
        // within a second.
        stepSeconds(1.0f);
        EXPECT_EQ(icon->badge()->isVisible(), c.badge) << c.tickets;
        EXPECT_EQ(text(icon->badgeLabel()), c.count) << c.tickets;
        // Counting is not exchanging.
        EXPECT_EQ(LayerMonopoly::diceCount(), c.dice);
    }
    EXPECT_EQ(scene->getChildByName("LayerMonopolyIcon"), icon);
}

TEST_F(MonopolyIconTest, TheIconShowsOnlyWhileARunLasts)
{
    attach();
    EXPECT_TRUE(holder->isVisible());
    EXPECT_EQ(text(icon->countdownLabel()), formatCountdown(400000));
    // Moves the clock exactly onto the end time. Zero seconds left is already no run, and the
    // countdown shows zero, not a negative time.
    advance(400000);
    stepSeconds(1.0f);
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(text(icon->countdownLabel()), formatCountdown(0));
    // An end time set too far ahead is no run.
    storeEventEndTime(LayerMonopoly::endTime, LayerMonopoly::kEndTimeKey, now() + 432001);
    stepSeconds(1.0f);
    EXPECT_FALSE(holder->isVisible());
    // 432000 seconds, five days, is the longest time left that still counts; one second more hides
    // the icon.
    storeEventEndTime(LayerMonopoly::endTime, LayerMonopoly::kEndTimeKey, now() + 432000);
    stepSeconds(1.0f);
    EXPECT_TRUE(holder->isVisible());
}

TEST_F(MonopolyIconTest, ATapOpensOneBoard)
{
    attach();
    tapNode(holder->findChildByName(stringTableEntry(50)));
    tapNode(holder->findChildByName(stringTableEntry(50)));
    int boards = 0;
    for (engine::Node* child : scene->getChildren()) {
        boards += dynamic_cast<LayerMonopoly*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(boards, 1);
    EXPECT_NE(dynamic_cast<LayerMonopoly*>(scene->getChildByName(MonopolyIcon::kBoardName)), nullptr);
}

} // namespace
