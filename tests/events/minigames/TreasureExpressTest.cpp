/*
 * Checks an event in which tickets buy spins, each spin loads the reward of its stop onto a train
 * of four places, and a full train is bought or emptied. The state lives in one saved text that
 * LayerTreasureExpress parses into the static list configs, which the screen, popups, icon and
 * level panel all use. The tests therefore write that text, clear the list and then act through
 * the buttons. Rewards and payments are checked as soon as they are saved, and the animations
 * afterwards by stepping the frames.
 */
#include "events/minigames/LayerTreasureExpress.h"

#include "MiniGamesTestSupport.h"
#include "common/LabelText.h"
#include "common/SavedSettings.h"
#include "common/TextTable.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerTreasureExpressComplete.h"
#include "events/minigames/LayerTreasureExpressHelp.h"
#include "events/minigames/LayerTreasureExpressReward.h"
#include "events/minigames/NodeTreasureExpressIcon.h"
#include "events/minigames/NodeTreasureExpressTicket.h"
#include "events/minigames/TreasureExpressRules.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

using minigames_test::ScriptedDraws;
using minigames_test::scripted;

TEST(TreasureExpressRules, ASpinRunsTwentyFiveToThirtySixMovesOrIsSteeredToCoins)
{
    // Slots 2 and 8 are the coin slots, so this load holds no coins. How many places count as
    // filled is passed separately, as the second argument of spinMoves.
    const std::array<int, 4> none{0, 1, 3, 4};
    for (int draw = 0; draw < 12; ++draw) {
        // With a single load no steering applies, so one draw is enough: a draw of 5 gives 5 + 25
        // = 30 moves.
        ScriptedDraws draws({draw});
        EXPECT_EQ(treasure_express::spinMoves(8, 1, none, scripted(draws)), draw + 25);
    }
    for (int position = 0; position < 12; ++position) {
        for (int side = 0; side < 2; ++side) {
            // Three loads without coins: the fourth is always coins.
            ScriptedDraws three({5, side});
            // The 5 is still drawn first as the normal length; side is then the draw that chooses
            // between the two coin slots.
            const int stop = treasure_express::landing(position, treasure_express::spinMoves(position, 3, none, scripted(three)));
            EXPECT_TRUE(stop == 2 || stop == 8) << "from " << position;
            // Two loads without coins: steered on a draw of 49 or less.
            ScriptedDraws steered({5, 49, side});
            EXPECT_TRUE(treasure_express::isCoinSlot(
                treasure_express::landing(position, treasure_express::spinMoves(position, 2, none, scripted(steered)))));
        }
        // A draw of 50 just misses the steering limit of 49, so the plain 5 + 25 = 30 moves stand
        // and no side is drawn.
        ScriptedDraws plain({5, 50});
        EXPECT_EQ(treasure_express::spinMoves(position, 2, none, scripted(plain)), 30);
    }
    // A load of coins already on the train: no help.
    ScriptedDraws withCoins({5});
    EXPECT_EQ(treasure_express::spinMoves(0, 3, {8, 1, 3, 0}, scripted(withCoins)), 30);
    // One draw taken shows that neither the steering chance nor a side was asked for, although
    // three places are filled.
    EXPECT_EQ(withCoins.taken(), 1u);

    // From 7 moves left downwards the values fit 0.025 * (8 - left): 0.025 at 7, 0.125 at 3 and
    // 0.2 at 0.
    const std::pair<int, float> times[] = {{30, 0.025f}, {8, 0.025f}, {7, 0.025f}, {3, 0.125f}, {0, 0.2f}};
    for (const auto& [left, seconds] : times) {
        EXPECT_FLOAT_EQ(treasure_express::moveSeconds(left), seconds) << left;
    }
    EXPECT_EQ(treasure_express::rewardAmount(2, 1), 50000);
    EXPECT_EQ(treasure_express::rewardAmount(2, 2), 20000);
    // The slots run from 0 to 11, so 12 lies just past the end and is worth nothing.
    EXPECT_EQ(treasure_express::rewardAmount(12, 1), 0);
    EXPECT_STREQ(treasure_express::priceText(1), "US$6.99");
    // The request depends on whether the cycle is odd or even: 1 gives 83 and 4 gives 82.
    EXPECT_EQ(treasure_express::purchaseRequest(1), 83);
    EXPECT_EQ(treasure_express::purchaseRequest(4), 82);
}

// Offers the event set-up shared by the tests. Those that need particular counts call startEvent
// first and setConfig after it, because reset would overwrite the text.
class TreasureExpressTest : public minigames_test::MiniGameTest {
protected:
    void startEvent()
    {
        LayerTreasureExpress::endTime = now() + LayerTreasureExpress::kRunSeconds;
        LayerTreasureExpress::reset();
    }
    // The text holds nine numbers split by stars: tickets, free emptyings, marker slot, number of
    // loads, the four loaded slots and the event cycle. The static list must be cleared as well,
    // or the next read would still see the old numbers.
    static void setConfig(const std::string& text)
    {
        store()->setStringForKey("treasure_express_config", text);
        LayerTreasureExpress::configs.clear();
    }
    // The screen gets its node name from the string table and 0.7 s of frames before a test
    // touches it.
    LayerTreasureExpress* open()
    {
        screen = LayerTreasureExpress::create();
        scene->addChild(screen, 0, stringTableEntry(LayerTreasureExpress::kNameEntry));
        stepSeconds(0.7f);
        return screen;
    }
    std::string savedConfig() const { return store()->getStringForKey("treasure_express_config"); }
    static std::string row(int r) { return TextTable::getString("europe_treasure_express.csv", r); }
    // Adds the difference, which is negative when the player holds more than the wanted amount.
    static void setCoins(int coins) { ItemCoins::addCoins(coins - ItemCoins::coins()); }
    // Valid only after open(), since it starts from the screen.
    engine::Node* message() const { return childByEntries(screen->layoutNode(), {2, 2703}); }

    // Null until open() is called; the scene holds the node.
    LayerTreasureExpress* screen = nullptr;
};

TEST_F(TreasureExpressTest, TheSavedListReadsDamagedTextsSafely)
{
    const struct {
        const char* saved;
        std::vector<int> configs;
        int tickets;
    } cases[] = {
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"7", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"25*1", {25, 1, 0, 0, 0, 0, 0, 0, 0}, 25},
        {"-40*1*8*9*0*0*0*0*3", {-40, 1, 8, 9, 0, 0, 0, 0, 3}, 0},
    };
    for (const auto& c : cases) {
        setConfig(c.saved);
        // ticket() has to come before the look at configs: setConfig left the list empty, and this
        // read is what fills it. The negative count stays as it is in the list and reads as 0 only
        // here.
        EXPECT_EQ(LayerTreasureExpress::ticket(), c.tickets) << c.saved;
        EXPECT_EQ(LayerTreasureExpress::configs, c.configs) << c.saved;
    }
    // The damaged count of nine rewards on the train reads as a full train.
    EXPECT_EQ(LayerTreasureExpress::loadedCount(), 4);
    // Taking 5 away from none must not leave a debt.
    LayerTreasureExpress::changeCount(-5);
    EXPECT_EQ(LayerTreasureExpress::ticket(), 0);

    setConfig("");
    LayerTreasureExpress::reset();
    // A first reset gives 10 tickets, one free emptying, the marker on slot 8, an empty train and
    // cycle 1. The next reset raises the cycle.
    EXPECT_EQ(savedConfig(), "10*1*8*0*0*0*0*0*1");
    LayerTreasureExpress::reset();
    EXPECT_EQ(LayerTreasureExpress::eventCycle(), 2);
}

TEST_F(TreasureExpressTest, ASpinCostsTenTicketsAndLoadsItsRewardAtOnce)
{
    startEvent();
    // One ticket short of the price, so the first tap shows only a message and takes nothing.
    setConfig("9*1*8*0*0*0*0*0*1");
    open();
    tapNode(screen->button(LayerTreasureExpress::kSpinTag));
    EXPECT_EQ(labelText(textLabelOf(message())), splitTextIntoLines(row(15), 3));
    EXPECT_EQ(LayerTreasureExpress::ticket(), 9);

    LayerTreasureExpress::changeCount(1);
    // Fixes the sequence of std::rand so that the run can be repeated. The checks below read the
    // stop from index() and do not depend on a certain slot.
    std::srand(3);
    tapNode(screen->button(LayerTreasureExpress::kSpinTag));
    EXPECT_EQ(LayerTreasureExpress::ticket(), 0);
    EXPECT_FALSE(screen->button(LayerTreasureExpress::kCloseTag)->isEnabled());
    // Saved with the payment: a stop of the app now loses nothing.
    restartSavedGame();
    // Drops the numbers held in memory, so the reads below have to come from the saved text.
    LayerTreasureExpress::configs.clear();
    EXPECT_EQ(LayerTreasureExpress::loadedCount(), 1);
    // The index is already the final stop while the marker on the screen is still travelling.
    const int stop = LayerTreasureExpress::index();
    EXPECT_EQ(LayerTreasureExpress::loadedSlot(0), stop);
    EXPECT_EQ(LayerTreasureExpress::ticket(), 0);

    // 25 to 36 moves of 0.075 s, the last eight slowing down to 0.6 s, then the icon's 0.8 s.
    stepSeconds(3.9f);
    // The last eight moves take 0.075 * (1 + ... + 8) = 2.7 s. The shortest spin, 17 * 0.075 + 2.7
    // = 3.975 s, is therefore still running at 3.9 s, and the longest, 28 * 0.075 + 2.7 + 0.8 =
    // 5.6 s, is over by 6.9 s.
    EXPECT_FALSE(screen->button(LayerTreasureExpress::kCloseTag)->isEnabled());
    stepSeconds(3.0f);
    EXPECT_EQ(screen->marker()->getPosition(), screen->trackSlot(stop)->getPosition());
    EXPECT_TRUE(screen->button(LayerTreasureExpress::kCloseTag)->isEnabled());
    EXPECT_EQ(soundCount("tf_non_firmware"), 1);
}

TEST_F(TreasureExpressTest, AFullTrainIsEmptiedOnceFreeThenForExactlyTwoThousandCoins)
{
    startEvent();
    setConfig("30*1*5*4*1*2*3*4*1");
    open();
    // Four loads fill the train: no spin is possible until it has been emptied.
    EXPECT_FALSE(screen->button(LayerTreasureExpress::kSpinTag)->isEnabled());
    EXPECT_TRUE(screen->button(LayerTreasureExpress::kContinueTag)->isEnabled());
    const int coins = ItemCoins::coins();
    tapNode(screen->button(LayerTreasureExpress::kContinueTag));
    EXPECT_EQ(ItemCoins::coins(), coins);
    EXPECT_EQ(LayerTreasureExpress::loadedCount(), 0);
    // The free emptying is used up, and the button swaps its child 2713 for 2714.
    EXPECT_EQ(LayerTreasureExpress::freeEmptyings(), 0);
    EXPECT_TRUE(named(screen->button(LayerTreasureExpress::kContinueTag), 2714)->isVisible());
    EXPECT_FALSE(named(screen->button(LayerTreasureExpress::kContinueTag), 2713)->isVisible());

    int* stores = countPosts("show_coins_store");
    setConfig("30*0*5*4*1*2*3*4*1");
    // setConfig changes the data behind the open screen, which has to be told to read it again.
    screen->refreshView();
    // One coin short: the tap asks for the coin store and leaves the train loaded.
    setCoins(1999);
    tapNode(screen->button(LayerTreasureExpress::kContinueTag));
    EXPECT_EQ(*stores, 1);
    EXPECT_EQ(LayerTreasureExpress::loadedCount(), 4);
    setCoins(2000);
    tapNode(screen->button(LayerTreasureExpress::kContinueTag));
    EXPECT_EQ(ItemCoins::coins(), 0);
    EXPECT_EQ(LayerTreasureExpress::loadedCount(), 0);
    // A paid emptying lowers the same counter, so it goes from 0 to -1 and a test for free
    // emptyings must look for values above 0.
    EXPECT_EQ(LayerTreasureExpress::freeEmptyings(), -1);
}

TEST_F(TreasureExpressTest, TheOddCyclesOfferTheBiggerLoad)
{
    startEvent();
    setConfig("30*1*5*4*1*2*3*4*1");
    open();
    EXPECT_EQ(labelText(named(screen->trackSlot(2), 2708)), "50,000");
    EXPECT_EQ(labelText(named(screen->trackSlot(0), 2708)), "x3");
    EXPECT_EQ(labelText(textLabelOf(screen->button(LayerTreasureExpress::kBuyTag))), "US$6.99");
    tapNode(screen->button(LayerTreasureExpress::kBuyTag));
    // Only the last number changes, from cycle 1 to cycle 2; the price and the request must both
    // follow it.
    setConfig("30*1*5*4*1*2*3*4*2");
    screen->refreshView();
    EXPECT_EQ(labelText(textLabelOf(screen->button(LayerTreasureExpress::kBuyTag))), "US$2.99");
    tapNode(screen->button(LayerTreasureExpress::kBuyTag));
    EXPECT_EQ(host->messages(), (std::vector<int>{83, 82}));
}

TEST_F(TreasureExpressTest, ABoughtLoadIsPaidOnceAndLeavesTheTrainEmpty)
{
    startEvent();
    // In cycle 1 the loaded slot 2 is worth 50000 coins and slot 8 another 30000; slots 1 and 3
    // account for the four extra shots.
    setConfig("0*1*5*4*1*2*3*8*1");
    const int coins = ItemCoins::coins();
    const int shots = ItemInventory::itemCount(kItemExtraShots);
    // No screen open: the delivery still empties the train.
    auto* shown = LayerTreasureExpressComplete::create();
    scene->addChild(shown, 0, LayerTreasureExpressComplete::kNodeName);
    // Paid already when the popup appears, without a tap on its claim button, so closing the app
    // here costs the player nothing.
    EXPECT_EQ(shown->paidCount(), 4);
    EXPECT_EQ(ItemCoins::coins(), coins + 50000 + 30000);
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraShots), shots + 4);
    EXPECT_EQ(LayerTreasureExpress::loadedCount(), 0);
    restartSavedGame();
    // Proves that the emptying was saved too; otherwise the same load could be paid again after a
    // restart.
    LayerTreasureExpress::configs.clear();
    EXPECT_EQ(LayerTreasureExpress::loadedCount(), 0);

    // A second delivery of the same load pays nothing more.
    auto* again = LayerTreasureExpressComplete::create();
    scene->addChild(again);
    EXPECT_EQ(again->paidCount(), 0);
    EXPECT_EQ(ItemCoins::coins(), coins + 80000);
}

TEST_F(TreasureExpressTest, TheClaimSendsTheOpenScreensTrainOnItsTrip)
{
    startEvent();
    setConfig("0*1*5*4*0*1*3*4*1");
    open();
    // Read before the delivery, to compare the place of rest before and after the trip.
    const float home = screen->trainNode()->getPositionX();
    auto* shown = LayerTreasureExpressComplete::create();
    scene->addChild(shown, 0, LayerTreasureExpressComplete::kNodeName);
    screen->refreshView();
    // The train is empty in the data while the popup is still open, so spinning is allowed again
    // before the claim.
    EXPECT_TRUE(screen->button(LayerTreasureExpress::kSpinTag)->isEnabled());
    tapNode(named(shown->panel(), 212));
    stepSeconds(0.4f);
    EXPECT_EQ(soundCount("tf_cre_glass"), 1);
    EXPECT_FALSE(screen->button(LayerTreasureExpress::kCloseTag)->isEnabled());
    stepSeconds(2.0f);
    // Times count from the tap: at 2.4 s the train is out on the left at -300, at 2.9 s it is
    // beyond 1200 on the right, and by 4.9 s it is back at 318. The close button stays locked
    // meanwhile.
    EXPECT_FLOAT_EQ(screen->trainNode()->getPositionX(), -300.0f);
    stepSeconds(0.5f);
    EXPECT_GT(screen->trainNode()->getPositionX(), 1200.0f);
    stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(screen->trainNode()->getPositionX(), 318.0f);
    EXPECT_FLOAT_EQ(home, 318.0f);
    EXPECT_TRUE(screen->button(LayerTreasureExpress::kCloseTag)->isEnabled());
}

TEST_F(TreasureExpressTest, TheLevelWonPanelBanksTheLevelsTicketsAndWrapsPastTen)
{
    startEvent();
    setConfig("8*1*8*0*0*0*0*0*1");
    // The tickets caught in the level wait in this static until the panel banks them.
    NodeTreasureExpressTicket::count = 4;
    auto* panel = LayerTreasureExpressReward::create();
    scene->addChild(panel, 10);
    engine::Node* group = childByEntry(panel->getChildren().front(), 3);
    EXPECT_EQ(labelText(named(group, 342)), "8/10");
    EXPECT_FALSE(named(group, 346)->isVisible());
    // The label still shows the old 8/10 while the 12 tickets are already banked, so leaving
    // during the animation loses nothing.
    EXPECT_EQ(LayerTreasureExpress::ticket(), 12);
    EXPECT_EQ(NodeTreasureExpressTicket::count, 0);
    // Ten tickets fill the bar once: 12 leaves 2 of 10, which is 20 percent, and one spin for the
    // badge.
    EXPECT_FLOAT_EQ(panel->percentAfter(), 20.0f);
    stepSeconds(0.78333f + 0.75f);
    // At 80 percent the marker would stand near 178 of the 222 units, so a place below 100 means
    // that the bar has wrapped and begun again.
    EXPECT_LT(panel->marker()->getPositionX(), 100.0f);
    stepSeconds(0.5f);
    EXPECT_NEAR(panel->marker()->getPositionX(), 0.2f * 222.0f, 1e-3f);
    EXPECT_NEAR(dynamic_cast<engine::ui::LoadingBar*>(named(group, 344))->getPercent(), 20.0f, 1e-3f);
    EXPECT_EQ(labelText(named(group, 342)), "2/10");
    EXPECT_TRUE(named(group, 346)->isVisible());
    EXPECT_EQ(labelText(named(named(group, 346), 77)), "1");

    // Built again on the same screen: nothing more is banked; the bar makes its full turn back.
    auto* again = LayerTreasureExpressReward::create();
    scene->addChild(again, 10);
    EXPECT_EQ(LayerTreasureExpress::ticket(), 12);
    EXPECT_FLOAT_EQ(again->percentBefore(), again->percentAfter());
}

TEST_F(TreasureExpressTest, TheIconCountsSpinsAndTheCounterCatchesTickets)
{
    startEvent();
    engine::Node* layout = loadLayout(2757);
    auto* icon = NodeTreasureExpressIcon::create();
    icon->attachRootNode(layout, scene);
    engine::Node* badge = named(named(layout, 50), 346);
    EXPECT_EQ(scene->getChildByName("TreasureExpressIcon"), icon);
    // The badge shows whole spins, tickets / 10: the 10 from the reset give 1, 25 give 2, and 5
    // give none and hide it.
    EXPECT_EQ(labelText(textLabelOf(badge)), "1");
    EXPECT_TRUE(badge->isVisible());
    LayerTreasureExpress::changeCount(15);
    // The icon takes up a changed count while frames run, not within changeCount, so a second has
    // to pass first.
    stepSeconds(1.0f);
    EXPECT_EQ(labelText(textLabelOf(badge)), "2");
    LayerTreasureExpress::changeCount(-20);
    stepSeconds(1.0f);
    EXPECT_FALSE(badge->isVisible());
    tapNode(named(layout, 50));
    EXPECT_NE(dynamic_cast<LayerTreasureExpress*>(scene->getChildByName(stringTableEntry(2730))), nullptr);

    engine::Node* counterLayout = loadLayout(2742);
    auto* counter = NodeTreasureExpressTicket::create();
    counter->attachRootNode(counterLayout, scene);
    EXPECT_TRUE(counterLayout->isVisible());
    counter->flyTicket(engine::Vec2(200, 700), 3);
    // The count rises at the call, and the label is checked only after the flight has had 1.4 s.
    EXPECT_EQ(NodeTreasureExpressTicket::count, 3);
    stepSeconds(1.4f);
    EXPECT_EQ(labelText(textLabelOf(counterLayout)), "x3");
    engine::Clock::advance(LayerTreasureExpress::kRunSeconds);
    // Called for its effect, not its result: once the run is over it hides the counter.
    counter->isEventOn();
    EXPECT_FALSE(counterLayout->isVisible());
}

TEST_F(TreasureExpressTest, TheHelpShowsItsRules)
{
    auto* help = LayerTreasureExpressHelp::create();
    scene->addChild(help);
    engine::Node* content = childByEntry(help->layoutNode(), 2);
    // The rules come from row 6 of the text table, broken into lines as the label shows them.
    EXPECT_EQ(labelText(named(content, 363)), splitTextIntoLines(row(6), 3));
    tapNode(named(content, 4));
    // Closing is animated, so the layer is gone only after some frames.
    stepSeconds(0.4f);
    EXPECT_EQ(countOfType<LayerTreasureExpressHelp>(scene), 0);
}

} // namespace
