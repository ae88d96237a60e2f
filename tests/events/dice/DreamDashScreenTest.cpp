/*
 * Plays the dice board screen from opening to hand-over and checks that money, tools, gifts and
 * board progress are saved at the right moment. A test writes the saved state, calls open(), moves
 * with startMove or a tap on the roll button, steps frames until the screen is no longer busy, and
 * compares saved values with those from before. The screen reads its state as it opens, so saved
 * values are set beforehand, and tests with several cases open a new screen for each. Many checks
 * run twice, at the payment and after its animation, to show that nothing is paid again.
 */
#include "DiceTestSupport.h"
#include "common/StringTable.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/DreamDashBoard.h"
#include "events/dice/LayerDreamDash.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

using engine::test::stepUntil;

class DreamDashScreenTest : public dice_test::DiceTest {
protected:
    void SetUp() override
    {
        DiceTest::SetUp();
        LayerDreamDash::endTime = -1;
        LayerDreamDash::bFirstBuy = false;
        LayerDreamDash::timedGiftsGiven = 0;
        // Timed gifts begin at level 31, so level 20 keeps them off the board unless a test raises
        // the level.
        setLevel(20);
        // Starts a new run with 3 dice, no tickets and the token on place 0. It runs before the
        // saves below, which describe the player on top of that fresh run.
        LayerDreamDash::ParseData();
        // A returning player: the first roll was made, the last visit was today.
        setSavedBool("firstDashTool", true);
        setSavedInt("intervalTime", now());
        setSavedInt("intervalFirstBuyTime", now());
    }
    void TearDown() override
    {
        // The statics outlive the fixture. Clearing them again keeps this run's cached end time
        // from reaching a test of another class.
        DiceTest::TearDown();
        LayerDreamDash::endTime = -1;
        LayerDreamDash::bFirstBuy = false;
    }
    LayerDreamDash* open()
    {
        // The field is replaced on each call, so a test that opens again first removes the old
        // screen or has it closed by the game.
        screen = LayerDreamDash::create();
        scene->addChild(screen, 0, stringTableEntry(LayerDreamDash::kNodeNameEntry));
        step();
        return screen;
    }
    engine::Node* node(int entry) const { return screen->findChildByName(stringTableEntry(entry)); }
    // The default of -1 tells a missing key from a real balance of 0.
    int money() const { return getSavedInt("collect_money", -1); }
    // Moves by the dice and waits until the last piece of money has arrived.
    void moveAndWait(int first, int second)
    {
        // Hands the two dice straight to the screen. No saved die is spent this way, unlike a tap
        // on the roll button.
        screen->startMove(first, second);
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_GT(stepUntil([this] { return !screen->isBusy(); }, 3000), 0);
    }
    // Tools of the saved board, by place.
    void layTool(int index, int place, int kind)
    {
        // Marks the board as already laid out, so opening takes the tools below instead of drawing
        // new ones.
        setSavedBool("initDeamData", true);
        for (int k = 0; k < 12; ++k) {
            // The other tools go to 40 and up, past the last place, 29, where the token never
            // lands. layTool(0, 5, 3) puts kind 3 on place 5 and tool 1 on 41. Tests that want no
            // tool in reach pass 40 as the place.
            setSavedInt(("show_dash_tool_pos_" + std::to_string(k)).c_str(), k == index ? place : 40 + k);
            setSavedInt(("show_dash_tool_" + std::to_string(k)).c_str(), k == index ? kind : 1);
        }
    }

    LayerDreamDash* screen = nullptr;
};

TEST_F(DreamDashScreenTest, OpeningTurnsTicketsIntoDiceAndStampsTheVisit)
{
    setSavedInt("dream_ticket", 25);
    setSavedInt("dice_count", 2);
    open();
    EXPECT_EQ(LayerDreamDash::ticket(), 1);
    // 25 tickets are two sets of twelve: 6 dice join the 2 saved and one ticket stays.
    EXPECT_EQ(LayerDreamDash::getDiceCount(), 8);
    // LayerDreamDash::shouldShow measures from this stamp, so a visit also holds back the
    // automatic popup for a while.
    EXPECT_EQ(getSavedInt("dream_showtime", 0), now());
    EXPECT_EQ(static_cast<engine::ui::Text*>(node(233))->getString(), "8");
    EXPECT_EQ(static_cast<engine::ui::Text*>(node(232))->getString(), "1/12");
    EXPECT_TRUE(node(231)->isVisible());
    EXPECT_EQ(static_cast<engine::ui::Text*>(node(226))->getString(), "12000");
}

TEST_F(DreamDashScreenTest, AVisitAfterTwoDaysGivesOneDie)
{
    struct Case {
        int awaySeconds;
        bool gift;
    };
    // 172800 seconds are exactly two days and enough; one second less gives nothing.
    for (const Case& c : {Case{172800, true}, Case{172799, false}}) {
        setSavedInt("intervalTime", now() - c.awaySeconds);
        setSavedInt("dice_count", 3);
        open();
        // The visit is stamped at opening, before the gift shows, so opening again at once cannot
        // earn a second die.
        EXPECT_EQ(getSavedInt("intervalTime", 0), now());
        step(37);
        EXPECT_EQ(screen->giftPopup() != nullptr, c.gift) << c.awaySeconds;
        // The die is paid with the visit; the popup shows it and the claim only closes it.
        EXPECT_EQ(LayerDreamDash::getDiceCount(), c.gift ? 4 : 3);
        if (c.gift) {
            tapNode(screen->giftPopup()->findChildByName(stringTableEntry(276)));
            step(40);
            EXPECT_EQ(screen->giftPopup(), nullptr);
            EXPECT_EQ(LayerDreamDash::getDiceCount(), 4);
        }
        screen->removeFromParent();
    }
}

TEST_F(DreamDashScreenTest, TheFirstRollEverMovesSixPlacesOntoTheMoneyBag)
{
    // Marks the roll as the first ever, which fixes both the tools and the total of the dice. That
    // is why this test can name the exact landing place.
    setSavedBool("firstDashTool", false);
    setSavedInt("dice_count", 1);
    open();
    // Tool 1 is the money bag, kind 25, and lies on place 6, where the fixed first roll ends.
    EXPECT_EQ(screen->toolKind(1), 25);
    EXPECT_EQ(screen->toolPlace(1), 6);
    tapNode(node(231));
    EXPECT_TRUE(screen->isBusy());
    // The die is taken at the tap, while the token has yet to move.
    EXPECT_EQ(LayerDreamDash::getDiceCount(), 0);
    ASSERT_GT(stepUntil([this] { return !screen->isBusy(); }, 3000), 0);
    EXPECT_EQ(screen->place(), 6);
    EXPECT_EQ(getSavedInt("m_arrowIndex", -1), 6);
    // Six steps of 11..19 and the bag's 200.
    EXPECT_GE(money(), 6 * 11 + 200);
    EXPECT_LE(money(), 6 * 19 + 200);
    EXPECT_TRUE(getSavedBool("firstDashTool", false));
    EXPECT_TRUE(node(237)->isVisible());
    // With no die left and no threshold, the sale follows the last piece.
    step(30);
    EXPECT_NE(screen->getChildByName("LayerDreamSale"), nullptr);
}

TEST_F(DreamDashScreenTest, OnlyTheLandingPlaceResolves)
{
    struct Case {
        int from;
        int first;
        int second;
        int place;
        // What tools are matched against. It equals the place, except when the token stops on
        // place 0: 24 + 6 gives place 0 but marker 30, so a tool lying on 0 is not paid.
        int marker;
        int toolPlace;
        bool paid;
    };
    const Case cases[] = {
        {27, 2, 3, 2, 2, 2, true},      // passes 28, 29, 0 and 1
        {27, 2, 3, 2, 2, 29, false},    // a tool passed by is not paid
        {24, 3, 3, 0, 30, 0, false},    // onto place 0 from 29: marker 30 matches nothing
        {24, 1, 1, 26, 26, 26, true},
    };
    for (const Case& c : cases) {
        setSavedInt("m_arrowIndex", c.from);
        layTool(0, c.toolPlace, kItemCoins);
        open();
        // Read after opening, so only what the move pays is compared.
        const int coins = ItemCoins::coins();
        moveAndWait(c.first, c.second);
        EXPECT_EQ(screen->place(), c.place) << c.from << "+" << c.first + c.second;
        EXPECT_EQ(screen->landingMarker(), c.marker) << c.from;
        EXPECT_EQ(ItemCoins::coins() - coins, c.paid ? 4000 : 0) << c.toolPlace;
        screen->removeFromParent();
    }
}

TEST_F(DreamDashScreenTest, ToolsPayAtTheLanding)
{
    struct Case {
        int kind;
        GameItem counted;
        int gained;
    };
    // Kind 99 is no known tool: it has to pay nothing and still let the move finish.
    const Case cases[] = {
        {3, kItemLightning, 1}, {DreamDashBoard::kDie, kItemDreamDice, 1}, {DreamDashBoard::kCoins2000, kItemCoins, 2000},
        {23, kItemJackpotDrops, 1}, {99, kItemCoins, 0},
    };
    for (const Case& c : cases) {
        // 3 + 1 + 1 lands on place 5, where the tool lies.
        setSavedInt("m_arrowIndex", 3);
        layTool(0, 5, c.kind);
        open();
        const int before = ItemInventory::itemCount(c.counted);
        screen->startMove(1, 1);
        // The dice show for 1.5 s, then two jumps of 0.2 s.
        step(90 + 25);
        // 90 + 24 frames end the second jump, so the tool must be paid at the landing and not when
        // its animation ends. The same check after the wait shows that the animation adds nothing.
        EXPECT_EQ(ItemInventory::itemCount(c.counted) - before, c.gained) << c.kind;
        ASSERT_GT(stepUntil([this] { return !screen->isBusy(); }, 3000), 0);
        EXPECT_EQ(ItemInventory::itemCount(c.counted) - before, c.gained) << c.kind;
        screen->removeFromParent();
    }
    // The star bonus goes into the board's pot.
    setSavedInt("m_arrowIndex", 3);
    layTool(0, 5, DreamDashBoard::kStarBonus);
    open();
    moveAndWait(1, 1);
    // The 1500 can only be the tool's: six moves of two steps bring at most 6 * 38 = 228 money,
    // well below the first threshold of 800.
    EXPECT_EQ(getSavedInt("gold_star_0", 0), 1500);
    // The pot is saved at once; its label follows after the flight.
    step(70);
    EXPECT_EQ(static_cast<engine::ui::Text*>(node(225))->getString(), "+1,5k");
}

TEST_F(DreamDashScreenTest, TheFirstThresholdOpensARewardPanelPaidAsItShows)
{
    // One short of the first threshold of board level 0. A step brings at least 11, so the first
    // jump already crosses 800.
    setSavedInt("collect_money", 799);
    setSavedInt("m_arrowIndex", 3);
    // No tool in reach, so whatever is gained comes from the reward panel.
    layTool(0, 40, 1);
    open();
    const int dice = LayerDreamDash::getDiceCount();
    moveAndWait(1, 1);
    ASSERT_NE(screen->rewardPanel(), nullptr);
    EXPECT_EQ(getSavedInt("show_reward_times", 0), 1);
    EXPECT_EQ(getSavedInt("gold_star_0", 0), 1500);
    // Read while the panel is still open: one or two dice are drawn and saved as it shows, and the
    // same number must stand after collecting.
    const int gained = LayerDreamDash::getDiceCount() - dice;
    EXPECT_TRUE(gained == 1 || gained == 2) << gained;
    // Collecting sends them on; nothing is paid twice, and the panel goes.
    tapNode(screen->rewardPanel()->findChildByName(stringTableEntry(276)));
    step(60 * 3);
    EXPECT_EQ(screen->rewardPanel(), nullptr);
    EXPECT_EQ(getSavedInt("gold_star_0", 0), 1500);
    EXPECT_EQ(LayerDreamDash::getDiceCount() - dice, gained);
    EXPECT_TRUE(node(221)->getChildByName("img_money_1")->isVisible());
}

TEST_F(DreamDashScreenTest, TheThirdThresholdPaysTheBoardAndMovesOnAtOnce)
{
    struct Case {
        int level;
        int round;
        int levelAfter;
        int roundAfter;
        bool all;
    };
    // Level 0 moves on to level 1 in the same round. Level 4 is the last board, so finishing it
    // starts round 3 at level 0 and sets bCompleteAllBoards.
    for (const Case& c : {Case{0, 1, 1, 1, false}, Case{4, 2, 0, 3, true}}) {
        setSavedInt("dice_index", c.round);
        setSavedInt(("dice_level_" + std::to_string(c.round)).c_str(), c.level);
        // One short of the third threshold: for level 0 this is 3 * 800 - 1 = 2399. With two
        // rewards already taken, the next step completes the board.
        setSavedInt("collect_money", 3 * DreamDashBoard::moneyStep(c.level) - 1);
        setSavedInt("show_reward_times", 2);
        // The pot as two rewards of 1500 would leave it; it is paid out together with the board's
        // coins.
        setSavedInt(("gold_star_" + std::to_string(c.level)).c_str(), 3000);
        setSavedBool("bCompleteAllBoards", false);
        setSavedInt("m_arrowIndex", 3);
        layTool(0, 40, 1);
        open();
        const int coins = ItemCoins::coins();
        moveAndWait(1, 1);
        ASSERT_NE(screen->completePanel(), nullptr);
        EXPECT_EQ(ItemCoins::coins() - coins, DreamDashBoard::boardCoins(c.level) + 3000);
        // From here to initDeamData, the next board must be saved while the panel is still open,
        // so a player who quits before collecting loses nothing.
        EXPECT_EQ(getSavedInt("dice_index", 0), c.roundAfter);
        EXPECT_EQ(getSavedInt(("dice_level_" + std::to_string(c.roundAfter)).c_str(), -1), c.levelAfter);
        EXPECT_EQ(getSavedInt("dice_level_old", -1), c.level);
        EXPECT_TRUE(getSavedBool("showDiceLevelAni", false));
        EXPECT_EQ(getSavedBool("bCompleteAllBoards", false), c.all);
        EXPECT_EQ(money(), 0);
        EXPECT_EQ(getSavedInt("show_reward_times", -1), 0);
        // Cleared so that the next board draws its own tools. The default is true, so a missing
        // key would fail too.
        EXPECT_FALSE(getSavedBool("initDeamData", true));
        // The count runs up, the collect button comes, and collecting hands over to the map.
        engine::Node* collect = screen->completePanel()->findChildByName(stringTableEntry(276));
        ASSERT_GT(stepUntil([collect] { return collect->isVisible(); }, 600), 0);
        EXPECT_EQ(static_cast<engine::ui::Text*>(screen->completePanel()->findChildByName(stringTableEntry(284)))->getString(),
                  std::to_string(DreamDashBoard::boardCoins(c.level) + 3000));
        step(40);
        tapNode(collect);
        step(60 * 3);
        EXPECT_EQ(SceneHome::layerToShow, kLayerDreamDashMap);
        EXPECT_EQ(scene->getChildByName(stringTableEntry(LayerDreamDash::kNodeNameEntry)), nullptr);
        // Checked again after collecting: the tap only closes the panel and adds no coins.
        EXPECT_EQ(ItemCoins::coins() - coins, DreamDashBoard::boardCoins(c.level) + 3000);
    }
}

TEST_F(DreamDashScreenTest, AProcessEndingMidRollKeepsPlaceMoneyAndDiceInStep)
{
    setSavedInt("dice_count", 2);
    setSavedInt("m_arrowIndex", 10);
    // Keeps tools away, so the money comes from steps alone.
    layTool(0, 40, 1);
    open();
    tapNode(node(231));
    // The place is saved with each jump. The check runs between frames and a jump lasts 0.2 s, so
    // the loop stops right at the second one.
    ASSERT_GT(stepUntil([] { return getSavedInt("m_arrowIndex", 0) >= 12; }, 400), 0);
    const int moneyAtKill = money();
    screen->removeFromParent();
    restartProcess();
    EXPECT_EQ(getSavedInt("m_arrowIndex", 0), 12);
    // The die was spent when the roll began and does not come back.
    EXPECT_EQ(LayerDreamDash::getDiceCount(), 1);
    // The two steps taken brought their money with them.
    EXPECT_GE(moneyAtKill, 22);
    EXPECT_LE(moneyAtKill, 38);
    EXPECT_EQ(money(), moneyAtKill);
    open();
    // The screen resumes on the last saved place. The rest of the roll is dropped, and the second
    // of frames that follows must bring no late money.
    EXPECT_EQ(screen->place(), 12);
    step(60);
    EXPECT_EQ(money(), moneyAtKill);
}

TEST_F(DreamDashScreenTest, DamagedSavedIndicesStayOnTheBoard)
{
    // Out of range on purpose: place 77 reads as 29 and level 9 as 4, the last of each, and the
    // level 4 board holds twelve tools.
    setSavedInt("m_arrowIndex", 77);
    setSavedInt("dice_level_1", 9);
    setSavedInt("show_reward_times", -3);
    setSavedBool("initDeamData", true);
    setSavedInt("show_dash_tool_pos_0", 0);
    setSavedInt("show_dash_tool_0", 99);
    open();
    EXPECT_EQ(screen->place(), 29);
    EXPECT_EQ(screen->boardLevel(), 4);
    EXPECT_EQ(screen->toolCount(), 12);
    // A second die of 0 makes a single step, from 29 over the end to place 0 with marker 30.
    moveAndWait(1, 0);
    EXPECT_EQ(screen->place(), 0);
    EXPECT_EQ(screen->landingMarker(), 30);
}

TEST_F(DreamDashScreenTest, TimedGiftsComeFromLevel31AndWalkTheirListPastItsEnd)
{
    setSavedInt("m_arrowIndex", 3);
    layTool(0, 40, 1);
    open();
    moveAndWait(1, 1);
    EXPECT_FALSE(screen->timedGiftOnBoard());
    screen->removeFromParent();

    setLevel(40);
    // No period stored, so at level 31 or above a new one of 600 seconds begins.
    engine::UserDefault::getInstance()->setDoubleForKey("giftTime_endTime", 0.0);
    open();
    moveAndWait(1, 1);
    step(30);
    ASSERT_TRUE(screen->timedGiftOnBoard());
    EXPECT_TRUE(getSavedBool("showGiftTime", false));
    // The sixteenth gift of the run is the list's second entry, one extra move.
    LayerDreamDash::timedGiftsGiven = 16;
    // Saved by the screen when it laid the gift. Putting the token one place before it makes a
    // single step land on it.
    const int place = getSavedInt("timeGiftPos", -1);
    const int moves = ItemInventory::itemCount(kItemExtraMoves);
    setSavedInt("m_arrowIndex", place - 1);
    screen->removeFromParent();
    // Five seconds pass, far less than the period of 600, so the reopened screen must show the
    // same gift again.
    advance(5);
    open();
    ASSERT_TRUE(stepUntil([this] { return screen->timedGiftOnBoard(); }, 60) > 0);
    moveAndWait(1, 0);
    EXPECT_FALSE(screen->timedGiftOnBoard());
    EXPECT_TRUE(getSavedBool("getGiftTime", false));
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraMoves) - moves, 1);
    // Taking the gift moves the counter on by one, which selects the next entry of the list.
    EXPECT_EQ(LayerDreamDash::timedGiftsGiven, 17);
}

TEST_F(DreamDashScreenTest, ButtonsWaitForTheRollAndCloseHandsOverToTheMap)
{
    open();
    screen->startMove(1, 1);
    tapNode(node(228));
    // A tap during the roll is ignored, so no layer has been asked for yet.
    EXPECT_EQ(static_cast<int>(SceneHome::layerToShow), -1);
    stepUntil([this] { return !screen->isBusy(); }, 3000);
    tapNode(node(228));
    EXPECT_EQ(SceneHome::layerToShow, kLayerDreamDashMap);
    step(60);
    // Closing here only names the next layer; a second later the screen is still in the scene.
    EXPECT_TRUE(inScene(screen));
}

} // namespace
