/*
 * Builds the event's popups, shops, boost buttons and home icon in a scene, steps frames and taps
 * by hand, and compares what is shown with what is stored. Tests fill numbered slots of the
 * event's store through startAsia, or through openBoard, which adds a board to the scene: slot 0
 * holds stars, 1 dice, 4 the token's place, 5 and 6 the ends of the two boosts, 15 the coin pot.
 * After restartProcess a check can rely only on what was stored by then, which is how payments are
 * shown to happen early and once. Chest tests also share the process-wide random generator and
 * seed it just before a chest is created.
 */
#include <cstdlib>
#include <set>

#include "DiceTestSupport.h"
#include "common/LabelText.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "events/dice/AsiaJourneyChestCountdown.h"
#include "events/dice/AsiaJourneyExtraCoins.h"
#include "events/dice/AsiaJourneyIcon.h"
#include "events/dice/AsiaJourneySuperDice.h"
#include "events/dice/LayerAsiaJourneyBuildHelp.h"
#include "events/dice/LayerAsiaJourneyBuilding.h"
#include "events/dice/LayerAsiaJourneyChestOpen.h"
#include "events/dice/LayerAsiaJourneyComplete.h"
#include "events/dice/LayerAsiaJourneyHelp.h"
#include "events/dice/LayerAsiaJourneyShopExtraCoins.h"
#include "events/dice/LayerAsiaJourneyShopExtraCoinsComplete.h"
#include "events/dice/LayerAsiaJourneyShopSuperDice.h"
#include "events/dice/LayerAsiaJourneyShopSuperDiceComplete.h"
#include "events/dice/LayerAsiaJourneyWin.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/PendingRewards.h"
#include "stores/StarProgressBar.h"

namespace {

using engine::test::stepUntil;

// Expected texts are read from the same table the popups use, so a change of wording does not
// break the tests.
std::string row(int number)
{
    return TextTable::getString("europe_asia_journey.csv", number);
}

// Gives null for a node that is not a text. Callers use the result at once, so `entry` must name a
// text somewhere below `root`.
engine::ui::Text* labelIn(const engine::Node* root, int entry)
{
    return dynamic_cast<engine::ui::Text*>(root->findChildByName(stringTableEntry(entry)));
}

class AsiaJourneyPopupsTest : public dice_test::DiceTest {
protected:
    // starsCount is static and would carry the stars won in one test into the next.
    void TearDown() override
    {
        StarProgressBar::starsCount = 0;
        DiceTest::TearDown();
    }
    // The slots are written before the board is created, so it starts from them. The board gets
    // the name under which the scene is searched for it, and the caller removes it when a test
    // opens several.
    LayerAsiaJourney* openBoard(std::initializer_list<std::pair<int, int>> slots)
    {
        startAsia(slots);
        LayerAsiaJourney* board = LayerAsiaJourney::create();
        scene->addChild(board, 0, stringTableEntry(183));
        step();
        return board;
    }
};

TEST_F(AsiaJourneyPopupsTest, TheLevelWinPanelAddsTheStarsAtOnceAndRunsItsBar)
{
    struct Case {
        int stars;
        int dice;
        int won;
        float barAfter;
        const char* counterAfter;
        int diceAfter;
    };
    // 10 stars and 3 won make 13: one set of 12 becomes 3 dice, 2 + 3 = 5, and 1 star stays as
    // 1/12. 11 and 1 make exactly 12, so the bar ends empty at 0/12 rather than full. With 7 and
    // none won nothing moves.
    for (const Case& c : {Case{10, 2, 3, 100.0f / 12, "1/12", 5}, Case{4, 0, 2, 50.0f, "6/12", 0},
                          Case{11, 0, 1, 0.0f, "0/12", 3}, Case{7, 1, 0, 7.0f / 12 * 100, "7/12", 1}}) {
        startAsia({{0, c.stars}, {1, c.dice}});
        StarProgressBar::starsCount = c.won;
        LayerAsiaJourneyWin* panel = LayerAsiaJourneyWin::create();
        scene->addChild(panel);
        // The stars are stored as the panel is built, before a frame has passed, while the bar
        // below still shows the old amount. Leaving the level during the animation therefore loses
        // nothing.
        EXPECT_EQ(slot(0), c.stars + c.won) << c.stars;
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->findChildByName(stringTableEntry(344)));
        EXPECT_NEAR(bar->getPercent(), static_cast<float>(c.stars % 12) / 12 * 100, 0.01f);
        EXPECT_EQ(labelIn(panel, 77)->getString(), std::to_string(c.dice + c.stars / 12 * 3));
        // About 48 frames pass before the bar starts, and its run lasts one second; the rest is
        // margin.
        step(48 + 62);
        EXPECT_NEAR(bar->getPercent(), c.barAfter, 0.01f) << c.stars;
        // The marker follows the bar over a width of 222, so 50 percent puts it at 111.
        EXPECT_NEAR(panel->marker()->getPositionX(), c.barAfter / 100 * 222, 0.01f);
        EXPECT_EQ(labelIn(panel, 342)->getString(), c.counterAfter) << c.stars;
        EXPECT_EQ(labelIn(panel, 77)->getString(), std::to_string(c.diceAfter)) << c.stars;
        EXPECT_EQ(panel->findChildByName(stringTableEntry(346))->isVisible(), c.diceAfter > 0);
        panel->removeFromParent();
    }
}

TEST_F(AsiaJourneyPopupsTest, AWrappingBarSharesItsSecondByTheDistances)
{
    // From 10 to 13 stars the bar has 16.7 points to go before the wrap and 8.3 after it. Shared
    // by distance, its 60 frames split into 40 and 20.
    startAsia({{0, 10}, {1, 2}});
    StarProgressBar::starsCount = 3;
    LayerAsiaJourneyWin* panel = LayerAsiaJourneyWin::create();
    scene->addChild(panel);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->findChildByName(stringTableEntry(344)));
    // 83.3 % to the end takes two thirds of the second; the counter climbs to a full set.
    step(47 + 38);
    EXPECT_GT(bar->getPercent(), 95.0f);
    EXPECT_EQ(labelIn(panel, 342)->getString(), "11/12");
    // The look at frame 85 falls just before the wrap and this one, at frame 89, just after it.
    step(4);
    EXPECT_LT(bar->getPercent(), 5.0f);
    // The counter holds the full set during the second stretch: 12/12 is still there at frame 105,
    // and the remainder of 1 shows by frame 115.
    step(16);
    EXPECT_EQ(labelIn(panel, 342)->getString(), "12/12");
    step(10);
    EXPECT_EQ(labelIn(panel, 342)->getString(), "1/12");
}

TEST_F(AsiaJourneyPopupsTest, ShopsAskTheHostForTheirPacksAndStayOpen)
{
    for (bool superDice : {true, false}) {
        DicePopup* shop = superDice ? static_cast<DicePopup*>(LayerAsiaJourneyShopSuperDice::create())
                                    : static_cast<DicePopup*>(LayerAsiaJourneyShopExtraCoins::create());
        scene->addChild(shop);
        step(25);
        for (int pack = 0; pack < 3; ++pack) {
            engine::Node* frame = shop->layoutNode()->findChildByName(stringTableEntry(103) + std::to_string(pack));
            tapNode(frame->getChildByName(stringTableEntry(893)));
        }
        EXPECT_EQ(labelIn(shop, 1223)->getString(), row(45));
        EXPECT_TRUE(inScene(shop));
        // The shop stays in the scene after its taps, so it is hidden before the next one is
        // opened over it.
        shop->setVisible(false);
    }
    // The super dice shop comes first in the loop, hence 93 to 95 before 90 to 92. A tap that sent
    // two messages, or none, would change the list.
    EXPECT_EQ(host->messages(), (std::vector<int>{93, 94, 95, 90, 91, 92}));
    EXPECT_EQ(LayerAsiaJourneyShopExtraCoins::nodeName(), stringTableEntry(3451));
}

TEST_F(AsiaJourneyPopupsTest, ADeliveredPackPaysItsGoodsItsBonusAndItsBoostOnce)
{
    struct Case {
        int request;
        GameItem item;
        int count;
        int diceInAll;
        bool superDice;
    };
    const Case cases[] = {
        {90, kItemBlueBall, 5, 10, false}, {92, kItemBoardBoosters, 5, 20, false}, {93, kItemExtraShots, 2, 11, true},
        {95, kItemLightning, 8, 25, true},
    };
    for (const Case& c : cases) {
        // Starting with no dice makes the final count equal to what the delivery gave. Slot 6
        // leaves 1000 seconds of super dice running, so that adding to a boost can be told from
        // replacing it.
        startAsia({{1, 0}, {6, now() + 1000}});
        const int before = ItemInventory::itemCount(c.item);
        DicePopup* popup = nullptr;
        if (c.superDice) {
            // buyIndex is static and tells the popup which pack was bought, so it has to be set
            // before create, which already pays.
            LayerAsiaJourneyShopSuperDiceComplete::buyIndex = c.request;
            popup = LayerAsiaJourneyShopSuperDiceComplete::create();
        } else {
            LayerAsiaJourneyShopExtraCoinsComplete::buyIndex = c.request;
            popup = LayerAsiaJourneyShopExtraCoinsComplete::create();
        }
        scene->addChild(popup);
        // Paid as it is built: a process ended now keeps everything.
        restartProcess();
        EXPECT_EQ(ItemInventory::itemCount(c.item) - before, c.count) << c.request;
        EXPECT_EQ(LayerAsiaJourney::dice(), c.diceInAll) << c.request;
        if (c.superDice) {
            // The 1800 seconds bought are added to the 1000 still running. Extra coins had no time
            // left and so show 1800 alone.
            EXPECT_EQ(LayerAsiaJourney::superDiceSecondsLeft(), 2800);
        } else {
            EXPECT_EQ(LayerAsiaJourney::extraCoinsSecondsLeft(), 1800);
        }
        // OK leads to the bonus dice popup, which only shows them.
        step(25);
        tapNode(popup->panel()->getChildByName(stringTableEntry(212)));
        step(25);
        auto* bonus = dynamic_cast<DicePopup*>(scene->getChildByName("LayerAsiaJourneyShopCompleteDice"));
        ASSERT_NE(bonus, nullptr);
        if (c.superDice) {
            EXPECT_EQ(dynamic_cast<engine::Sprite*>(bonus->panel()->getChildByName(stringTableEntry(1114)))
                          ->getResourceName(),
                      "searching/browser/advanced/than_dbms.png");
        }
        tapNode(bonus->panel()->getChildByName(stringTableEntry(212)));
        step(25);
        EXPECT_EQ(scene->getChildByName("LayerAsiaJourneyShopCompleteDice"), nullptr);
        // The same total as before the second popup: closing it must not pay the bonus dice again.
        EXPECT_EQ(LayerAsiaJourney::dice(), c.diceInAll) << c.request;
    }
    // A request that is no pack of these shops pays nothing and starts no boost.
    startAsia({{1, 0}});
    // 77 lies outside the requests 90 to 95 used above. The store starts with neither dice nor a
    // boost, so anything paid would show.
    LayerAsiaJourneyShopSuperDiceComplete::buyIndex = 77;
    scene->addChild(LayerAsiaJourneyShopSuperDiceComplete::create());
    EXPECT_EQ(LayerAsiaJourney::dice(), 0);
    EXPECT_EQ(LayerAsiaJourney::superDiceSecondsLeft(), 0);
}

TEST_F(AsiaJourneyPopupsTest, BoostButtonsTakeTurnsAndShowTheirCountdowns)
{
    struct Case {
        int minute;
        int superAhead;
        int coinsAhead;
        bool superShown;
        bool coinsShown;
    };
    // With no boost running the clock picks one button: extra coins at minute 14, super dice at 15
    // and 9. A running boost shows its own button whatever the minute and takes the place of the
    // other one, and with both running both are shown.
    const Case cases[] = {
        {14, 0, 0, false, true},   {15, 0, 0, true, false},   {9, 0, 0, true, false},
        {14, 600, 0, true, false}, {14, 600, 900, true, true}, {15, 0, 900, false, true},
    };
    for (const Case& c : cases) {
        setDate(2026, 3, 10, 12, c.minute, 0);
        // A zero in slot 5 or 6 stands for a boost that is not running; otherwise the slot holds
        // the time at which it ends.
        LayerAsiaJourney* board = openBoard({{1, 2}, {5, c.coinsAhead ? now() + c.coinsAhead : 0},
                                             {6, c.superAhead ? now() + c.superAhead : 0}});
        engine::Node* superNode = board->findChildByName(stringTableEntry(1104));
        engine::Node* coinsNode = board->findChildByName(stringTableEntry(1103));
        EXPECT_EQ(superNode->isVisible(), c.superShown) << c.minute << " " << c.superAhead << " " << c.coinsAhead;
        EXPECT_EQ(coinsNode->isVisible(), c.coinsShown) << c.minute << " " << c.superAhead << " " << c.coinsAhead;
        if (c.coinsAhead > 0) {
            EXPECT_TRUE(coinsNode->findChildByName(stringTableEntry(1195))->isVisible());
            // 900 seconds are 15 minutes, read before any time has passed on the test's clock.
            EXPECT_EQ(labelIn(coinsNode->findChildByName(stringTableEntry(1195)), 594)->getString(), "15:00");
        }
        board->removeFromParent();
    }
}

TEST_F(AsiaJourneyPopupsTest, ARunningBoostsButtonPopsItsTipUntilTheDiceRunOut)
{
    for (int dice : {2, 0}) {
        // The running boost keeps the extra coins button on screen whatever the minute, so the
        // test needs no set date before it taps.
        LayerAsiaJourney* board = openBoard({{1, dice}, {5, now() + 600}});
        engine::Node* coinsNode = board->findChildByName(stringTableEntry(1103));
        tapNode(coinsNode->getChildByName(stringTableEntry(50)));
        step(14);
        // The same tap has two outcomes: with dice left the tip grows and no shop opens, and
        // without dice the shop opens and the tip stays at scale zero.
        EXPECT_EQ(coinsNode->getChildByName(stringTableEntry(1198))->getScale() > 0.0f, dice > 0);
        EXPECT_EQ(scene->getChildByName(LayerAsiaJourneyShopExtraCoins::nodeName()) != nullptr, dice == 0);
        board->removeFromParent();
    }
}

TEST_F(AsiaJourneyPopupsTest, ARollWithoutDiceOnTheBoardOpensOneShop)
{
    // Minute 16 belongs to super dice, which decides the shop that a roll without dice opens.
    setDate(2026, 3, 10, 12, 16, 0);
    LayerAsiaJourney* board = openBoard({{1, 0}});
    board->rollDice();
    board->rollDice();
    EXPECT_NE(scene->getChildByName(LayerAsiaJourneyShopSuperDice::nodeName()), nullptr);
    // A search by name would find one shop even if there were two, so the scene's children are
    // counted.
    int shops = 0;
    for (engine::Node* child : scene->getChildren()) {
        shops += child->getName() == LayerAsiaJourneyShopSuperDice::nodeName() ? 1 : 0;
    }
    EXPECT_EQ(shops, 1);
}

class AsiaJourneyChestTest : public AsiaJourneyPopupsTest {
protected:
    // The reward a chest opened now will draw: the first number of the generator after `seed`.
    static int rewardFor(unsigned seed)
    {
        // This draw uses up the number, so a test has to seed again with the same value right
        // before it creates the chest.
        std::srand(seed);
        return std::rand() % LayerAsiaJourneyChestOpen::kRewards;
    }
    // A seed for each of the nine rewards.
    static std::vector<unsigned> seedsByReward()
    {
        // The seeds are searched for at run time because std::rand gives different sequences on
        // different platforms.
        std::vector<unsigned> seeds(LayerAsiaJourneyChestOpen::kRewards, 0);
        std::set<int> found;
        // Ends as soon as all rewards have a seed. The upper limit only keeps the loop finite; a
        // reward not met by then would keep seed 0.
        for (unsigned seed = 1; found.size() < seeds.size() && seed < 10000; ++seed) {
            const int reward = rewardFor(seed);
            // insert reports true just for the first seed that gives a reward, so later seeds do
            // not replace it.
            if (found.insert(reward).second) {
                seeds[static_cast<std::size_t>(reward)] = seed;
            }
        }
        return seeds;
    }
};

TEST_F(AsiaJourneyChestTest, EachRewardIsPaidOnceAsTheChestOpens)
{
    const std::vector<unsigned> seeds = seedsByReward();
    for (int reward = 0; reward < LayerAsiaJourneyChestOpen::kRewards; ++reward) {
        // The balloon moves the token instead of adding to a count, so it has its own test below.
        if (reward == LayerAsiaJourneyChestOpen::kBalloon) {
            continue;
        }
        LayerAsiaJourney* board = openBoard({{1, 1}, {3, 6}, {4, 10}, {16, now() + 100}, {17, 4}, {18, 5}});
        const GameItem item = LayerAsiaJourneyChestOpen::rewardItems[static_cast<std::size_t>(reward)];
        const int count = LayerAsiaJourneyChestOpen::rewardItemCount[static_cast<std::size_t>(reward)];
        // Asia coins are measured in the journey's pot and the other rewards in the inventory.
        // `paid` below makes the same choice, so both readings come from one counter.
        const int before = item == kItemAsiaCoins ? LayerAsiaJourney::coinPot() : ItemInventory::itemCount(item);
        std::srand(seeds[static_cast<std::size_t>(reward)]);
        auto* chest = LayerAsiaJourneyChestOpen::create();
        scene->addChild(chest, 0, "LayerAsiaJourneyChestOpen");
        ASSERT_EQ(chest->reward(), reward);
        const auto paid = [&] {
            return (item == kItemAsiaCoins ? LayerAsiaJourney::coinPot() : ItemInventory::itemCount(item)) - before;
        };
        // Read straight after creation, with no frame stepped: the reward is stored when the chest
        // is built and not when its animation ends.
        EXPECT_EQ(paid(), count) << reward;
        EXPECT_EQ(LayerAsiaJourney::taskCount(), 1);
        // The inventory count stays at 3 for the coin rewards too, since those go to the pot.
        EXPECT_EQ(ItemInventory::itemCount(kItemAsiaCoins), 3) << "nothing lands in a counter of its own";
        ASSERT_GT(stepUntil([this] { return scene->getChildByName("LayerAsiaJourneyChestOpen") == nullptr; }, 400), 0);
        // The frames after the chest has closed let flying rewards land, and the check that
        // follows shows that landing does not pay a second time.
        step(120);
        EXPECT_EQ(paid(), count) << reward;
        if (item == kItemAsiaCoins) {
            // The pot's label counts in whole thousands, with the new coins included.
            EXPECT_EQ(labelIn(board, 3774)->getString(), "+" + std::to_string((before + count) / 1000) + "K");
        }
        board->removeFromParent();
    }
}

TEST_F(AsiaJourneyChestTest, TheBalloonCarriesTheTokenOrGivesWayToAnotherReward)
{
    const unsigned balloonSeed = seedsByReward()[LayerAsiaJourneyChestOpen::kBalloon];
    // Far from any building the balloon carries the token thirty cells.
    LayerAsiaJourney* board = openBoard({{1, 1}, {3, 6}, {4, 3}});
    std::srand(balloonSeed);
    auto* chest = LayerAsiaJourneyChestOpen::create();
    scene->addChild(chest, 0, "LayerAsiaJourneyChestOpen");
    ASSERT_EQ(chest->reward(), LayerAsiaJourneyChestOpen::kBalloon);
    // Long enough for the chest to open and for the balloon to move the token.
    step(125);
    EXPECT_EQ(LayerAsiaJourney::position(), 3 + 30);
    board->removeFromParent();
    step();

    // Near a building it could not go far: another of the first five rewards comes instead.
    board = openBoard({{1, 1}, {3, 6}, {4, 40}});
    std::srand(balloonSeed);
    chest = LayerAsiaJourneyChestOpen::create();
    scene->addChild(chest, 0, "LayerAsiaJourneyChestOpen");
    // The seed still draws the balloon, so a reward below 5 shows that the chest replaced it. Its
    // place must then stay at 40.
    EXPECT_LT(chest->reward(), 5);
    step(125);
    EXPECT_EQ(LayerAsiaJourney::position(), 40);
    board->removeFromParent();
    step();

    // Without an event screen the balloon pays nothing.
    startAsia({{1, 1}, {3, 6}, {4, 40}});
    std::srand(balloonSeed);
    chest = LayerAsiaJourneyChestOpen::create();
    scene->addChild(chest);
    EXPECT_EQ(chest->reward(), LayerAsiaJourneyChestOpen::kBalloon);
    step(125);
    EXPECT_EQ(LayerAsiaJourney::position(), 40);
}

TEST_F(AsiaJourneyChestTest, AKillBeforeTheBalloonFliesLeavesTheTokenWhereItCarriesIt)
{
    const unsigned balloonSeed = seedsByReward()[LayerAsiaJourneyChestOpen::kBalloon];
    LayerAsiaJourney* board = openBoard({{1, 1}, {3, 6}, {4, 3}});
    ASSERT_TRUE(engine_test::killedAfter([this, balloonSeed] {
        std::srand(balloonSeed);
        auto* chest = LayerAsiaJourneyChestOpen::create();
        scene->addChild(chest, 0, "LayerAsiaJourneyChestOpen");
        step(60); // the balloon is drawn and shown; its flight is a second away
    }));
    board->removeFromParent();
    restartProcess();
    // The new place is stored along with the draw. At frame 60 the token has not flown yet, but
    // the next start finds it at 33, so the reward is not lost.
    EXPECT_EQ(LayerAsiaJourney::position(), 3 + 30);
}

TEST_F(AsiaJourneyChestTest, TheBuildingTimerShowsWhileItsHourRuns)
{
    startAsia({{3, 6}, {22, now() + 1000}});
    // buildingIndex is static and picks the building whose timer is shown. Index 1 goes with slot
    // 22, so both have to be set before the countdown is created.
    LayerAsiaJourneyBuilding::buildingIndex = 1;
    engine::Node* layout = engine::CSLoader::createNode(stringTableEntry(1252));
    scene->addChild(layout);
    engine::Node* holder = layout->findChildByName(stringTableEntry(1284));
    AsiaJourneyChestCountdown* countdown = AsiaJourneyChestCountdown::create();
    countdown->attachToLayout(holder, scene);
    EXPECT_TRUE(holder->isVisible());
    // 1000 seconds are 16 minutes and 40 seconds; the tip repeats the same time after its own
    // text.
    EXPECT_EQ(countdown->countdownLabel()->getString(), "16:40");
    EXPECT_EQ(labelIn(countdown->tip(), 1310)->getString(), row(14) + "16:40");
    EXPECT_EQ(countdown->tip()->getChildByName(stringTableEntry(103) + "1")->getChildrenCount(), 1u);
    tapNode(holder->getChildByName(stringTableEntry(50)));
    step(13);
    EXPECT_EQ(countdown->tip()->getScale(), 1.0f);
    advance(1000);
    // advance moves the clock to the very end of the timer, and the 61 frames give the countdown a
    // full second to notice it. At zero it hides its holder and stays at 00:00.
    step(61);
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(countdown->countdownLabel()->getString(), "00:00");
}

TEST_F(AsiaJourneyPopupsTest, TheJourneyIsPaidAndRestartedAtTheCollect)
{
    // An empty pot still pays the fixed 100000, and a pot of 12000 makes it 112000.
    for (int pot : {0, 12000}) {
        LayerAsiaJourney* board = openBoard({{1, 4}, {3, 6}, {4, 375}, {14, 100}, {15, pot}, {20, 5}, {29, 1}});
        auto* popup = LayerAsiaJourneyComplete::create();
        scene->addChild(popup, 0, stringTableEntry(1149));
        // The total is read after three and a half seconds, when the label has reached its final
        // amount and the button can be tapped.
        step(3 * 60 + 30);
        EXPECT_EQ(labelIn(popup, 216)->getString(), TextTable::formatThousands(pot + 100000));
        const int coins = ItemCoins::coins();
        tapNode(popup->collectButton());
        // The coins arrive with the tap itself, before the restart popup has appeared.
        EXPECT_EQ(ItemCoins::coins() - coins, pot + 100000) << pot;
        // The journey is new before the restart popup even shows: an end of the process now
        // cannot pay it again.
        restartProcess();
        EXPECT_EQ(LayerAsiaJourney::buildingProgress(7), 0);
        EXPECT_EQ(LayerAsiaJourney::position(), 0);
        EXPECT_EQ(LayerAsiaJourney::dice(), 2);
        EXPECT_EQ(LayerAsiaJourney::coinPot(), 0);
        EXPECT_EQ(LayerAsiaJourney::taskGuideIndex(), 1);
        ASSERT_GT(stepUntil([this] { return scene->getChildByName("LayerAsiaJourneyRestart") != nullptr; }, 200), 0);
        auto* restart = dynamic_cast<DicePopup*>(scene->getChildByName("LayerAsiaJourneyRestart"));
        step(25);
        // Kept so that closing the restart popup can be shown to leave the new journey as it is;
        // starting over again could set another value here.
        const int task = slot(18);
        // Either button restarts; the journey is not started over twice.
        tapNode(restart->layoutNode()->findChildByName(stringTableEntry(4)));
        step(25);
        EXPECT_EQ(scene->getChildByName("LayerAsiaJourneyRestart"), nullptr);
        EXPECT_EQ(slot(18), task);
        EXPECT_TRUE(board->tokenNode()->isVisible());
        // The difference is taken from before the collect, so it also covers anything the restart
        // popup might have paid.
        EXPECT_EQ(ItemCoins::coins() - coins, pot + 100000);
        board->removeFromParent();
    }
}

// The roll that fills the landmark owes the journey's prize in its own write: whether the player
// collects it or the process is killed while the last pieces fly, it is paid once.
TEST_F(AsiaJourneyPopupsTest, TheRollThatCompletesTheJourneyOwesItsPrizeOnceAcrossAKill)
{
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed as the pieces fly" : "collected");
        // The landmark stands one short of 100 and the player has a single die, so whichever face
        // is drawn completes the journey.
        LayerAsiaJourney* board = openBoard({{1, 1}, {3, 6}, {4, 375}, {14, 99}, {15, 5000}});
        const int coins = ItemCoins::coins();
        // Both passes run the same roll and the same 45 frames; they differ only in whether the
        // process lives on.
        const auto roll = [this, board] {
            board->rollDice();
            step(45); // the face is drawn after 0.6 s; its pieces are on their way
        };
        if (killed) {
            ASSERT_TRUE(engine_test::killedAfter(roll));
            board->removeFromParent();
            restartProcess();
            // The next start: the home map pays what is owed, and a new journey stands ready.
            PendingRewards::payAll();
            EXPECT_EQ(LayerAsiaJourney::buildingProgress(7), 0);
            EXPECT_EQ(LayerAsiaJourney::position(), 0);
            EXPECT_EQ(LayerAsiaJourney::dice(), 2);
        } else {
            roll();
            ASSERT_GT(stepUntil([this] { return scene->getChildByName(stringTableEntry(1149)) != nullptr; }, 300), 0);
            auto* popup = dynamic_cast<LayerAsiaJourneyComplete*>(scene->getChildByName(stringTableEntry(1149)));
            step(3 * 60 + 30);
            tapNode(popup->collectButton());
            ASSERT_GT(stepUntil([this] { return scene->getChildByName("LayerAsiaJourneyRestart") != nullptr; }, 200), 0);
            board->removeFromParent();
            step();
        }
        // Both ways must end with 105000 coins, the pot of 5000 and the fixed prize.
        EXPECT_EQ(ItemCoins::coins() - coins, 5000 + 100000);
        // Collecting has to clear the debt as well, or the next start would pay the prize a second
        // time.
        EXPECT_TRUE(PendingRewards::entries().empty());
        // The collected pass ends with the restart popup still open; the scene is emptied so that
        // the next pass does not find it.
        scene->removeAllChildren();
        step();
    }
}

TEST_F(AsiaJourneyPopupsTest, TheHomeIconShowsTheCountdownAndTheDiceToThrow)
{
    struct Case {
        int ahead;
        int dice;
        int stars;
        bool shown;
        bool badge;
        const char* count;
    };
    // The icon shows from five days before the end, 432000 seconds, and is hidden one second
    // earlier and once the time is up. The badge counts the dice in hand and those the stars are
    // worth: 2 dice and 25 stars give 2 + 2 * 3 = 8, while 11 stars give none. It does not depend
    // on whether the icon is shown.
    const Case cases[] = {
        {432000, 0, 12, true, true, "3"}, {432001, 2, 0, false, true, "2"}, {100, 0, 11, true, false, "0"},
        {100, 2, 25, true, true, "8"},    {0, 1, 0, false, true, "1"},
    };
    for (const Case& c : cases) {
        startAsia({{0, c.stars}, {1, c.dice}});
        // endTime is set after startAsia and before the icon is bound, because visibility is
        // checked with no frame in between.
        LayerAsiaJourney::endTime = now() + c.ahead;
        engine::Node* layout = engine::CSLoader::createNode(stringTableEntry(1422));
        scene->addChild(layout);
        AsiaJourneyIcon* icon = AsiaJourneyIcon::create();
        icon->bindRootNode(layout, scene);
        EXPECT_EQ(layout->isVisible(), c.shown) << c.ahead;
        EXPECT_EQ(icon->badge()->isVisible(), c.badge) << c.stars;
        EXPECT_EQ(textLabelOf(icon->badge())->getString(), c.count);
        // The icon's animation loops only while there are dice to throw.
        EXPECT_EQ(icon->timeline()->isLoop(), c.badge);
        if (c.ahead == 432000) {
            EXPECT_EQ(icon->countdownLabel()->getString(), "5d 00:00:00");
        }
        icon->removeFromParent();
        layout->removeFromParent();
    }
    startAsia({{1, 1}});
    LayerAsiaJourney::endTime = now() + 1000;
    engine::Node* layout = engine::CSLoader::createNode(stringTableEntry(1422));
    scene->addChild(layout);
    AsiaJourneyIcon* icon = AsiaJourneyIcon::create();
    icon->bindRootNode(layout, scene);
    tapNode(layout->findChildByName(stringTableEntry(50)));
    // The second tap comes while the first screen is open and must not add another one, which the
    // count below checks.
    tapNode(layout->findChildByName(stringTableEntry(50)));
    EXPECT_NE(scene->getChildByName(stringTableEntry(183)), nullptr);
    int screens = 0;
    for (engine::Node* child : scene->getChildren()) {
        screens += child->getName() == stringTableEntry(183) ? 1 : 0;
    }
    EXPECT_EQ(screens, 1);
}

TEST_F(AsiaJourneyPopupsTest, TheHelpPopupsShowTheirRules)
{
    DicePopup* buildHelp = LayerAsiaJourneyBuildHelp::create();
    scene->addChild(buildHelp);
    DicePopup* help = LayerAsiaJourneyHelp::create();
    scene->addChild(help);
    // The popup breaks the table's text into lines with the same function, here for 4 lines and
    // for the building help 3.
    EXPECT_EQ(labelIn(help, 363)->getString(), splitTextIntoLines(row(2), 4));
    EXPECT_EQ(labelIn(buildHelp, 365)->getString(), splitTextIntoLines(row(26), 3));
    // Two popups were opened and the sound was played once for each.
    EXPECT_EQ(soundCount("tf_flo_map"), 2);
    step(110);
    // `help` was added last and lies on top. Closing it must leave the popup underneath in the
    // scene.
    tapNode(help->layoutNode()->findChildByName(stringTableEntry(4)));
    step(25);
    EXPECT_FALSE(inScene(help));
    EXPECT_TRUE(inScene(buildHelp));
}

} // namespace
