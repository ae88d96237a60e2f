/*
 * Plays the monopoly board through throws, landings, buildings and completion and compares cash,
 * dice, coins and boosters with what they should be. Saved values are written before open, because
 * the board builds itself from them. Known landings come from moveFrom, which sets the starting
 * cell and throws fixed dice. Prizes are booked at the landing, the draw or the tap, and the
 * animations only show them, so several tests remove the board or restart the process midway and
 * expect unchanged totals. Popups are children of the board.
 */
#include "DiceTestSupport.h"
#include "common/LayerMessage.h"
#include "common/StringTable.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerMonopoly.h"
#include "events/dice/LayerMonopolyBuildReward.h"
#include "events/dice/LayerMonopolyPickThree.h"
#include "stores/EventClock.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

using engine::test::stepUntil;

// Lowest and highest cash paid for one cell entered. The amount varies, so tests check a range:
// six steps give between 6 * 185 = 1110 and 6 * 214 = 1284, plus whatever the landing adds.
constexpr int kStepCashLow = 185;
constexpr int kStepCashHigh = 214;

class MonopolyBoardTest : public dice_test::DiceTest {
protected:
    void SetUp() override
    {
        DiceTest::SetUp();
        setLevel(40);
        storeEventEndTime(LayerMonopoly::endTime, LayerMonopoly::kEndTimeKey, now() + 400000);
        // Leaves three dice, no cash and the token on cell 0. Tests that set no values of their
        // own count from there.
        LayerMonopoly::reset();
    }

    LayerMonopoly* open()
    {
        board = LayerMonopoly::create();
        scene->addChild(board);
        // The buttons come in a tenth of a second after the board.
        stepSeconds(0.5f);
        return board;
    }
    // Moves by the dice and waits for the landing.
    void moveFrom(int cell, int first, int second)
    {
        // The cell is stored first and refresh then puts the token on it, so the throw starts from
        // there. throwDice takes the faces as given and spends no die; a second face of 0 makes a
        // move of a single cell possible.
        LayerMonopoly::storePosition(cell);
        board->refresh();
        board->throwDice(first, second);
        // A failure here ends only this helper, not the test that called it.
        ASSERT_GT(stepUntil([this] { return !board->isBusy(); }, 3000), 0);
    }
    static int booster(GameItem kind) { return ItemInventory::itemCount(kind); }
    engine::Node* popupNamed(const char* name) const { return board->getChildByName(name); }
    // Searches the board's direct children and gives the first whose type fits, or null if there
    // is none.
    template <typename T>
    T* child() const
    {
        for (engine::Node* node : board->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node)) {
                return found;
            }
        }
        return nullptr;
    }

    LayerMonopoly* board = nullptr;
};

TEST_F(MonopolyBoardTest, OpeningTurnsTicketsIntoDiceAndShowsTheBoard)
{
    setSavedInt("monopoly_ticket", 26);
    setSavedInt("monopoly_cash_count", 1200);
    setSavedInt("monopoly_extra_coin", 300);
    setSavedInt("monopoly_user_pos", 5);
    open();
    // Of the 26 tickets 24 become six dice, which join the three from the reset; 2 tickets stay.
    EXPECT_EQ(LayerMonopoly::diceCount(), 9);
    EXPECT_EQ(LayerMonopoly::ticket(), 2);
    EXPECT_EQ(board->diceLabel()->getString(), "9");
    EXPECT_EQ(board->cashLabel()->getString(), "1200");
    EXPECT_EQ(board->extraLabel()->getString(), "+300");
    EXPECT_EQ(board->countdownLabel()->getString(), formatCountdown(LayerMonopoly::secondsLeft()));
    // The token stands on its saved cell.
    EXPECT_EQ(board->token()->getParent(), board->cell(5)->getParent());
    // Positions count from the parent, so they can be compared only because the line before shows
    // that token and cell share one.
    EXPECT_EQ(board->token()->getPosition(), board->cell(5)->getPosition());
    EXPECT_TRUE(board->rollButton()->isVisible());
    EXPECT_FALSE(board->dicePanel()->isVisible());
}

TEST_F(MonopolyBoardTest, TheDiceLabelNarrowsForTwoDigits)
{
    // 9 and 10 are the two sides of the change: scale 0.8 for one digit, 0.7 for two.
    for (int dice : {9, 10}) {
        setSavedInt("monopoly_dice_count", dice);
        open();
        EXPECT_FLOAT_EQ(board->diceLabel()->getScale(), dice > 9 ? 0.7f : 0.8f);
        board->removeFromParent();
    }
}

TEST_F(MonopolyBoardTest, WithoutDiceTheOutOfDicePanelShowsAndARollDoesNothing)
{
    setSavedInt("monopoly_dice_count", 0);
    open();
    EXPECT_TRUE(board->dicePanel()->isVisible());
    EXPECT_FALSE(board->rollButton()->isVisible());
    // The button is hidden, so the roll is called directly to show that it checks the dice itself.
    board->roll();
    EXPECT_FALSE(board->isBusy());
    EXPECT_EQ(LayerMonopoly::diceCount(), 0);
}

TEST_F(MonopolyBoardTest, ARollSpendsTheDieAtOnceAndMovesTheTokenByBothDice)
{
    open();
    tapNode(board->rollButton());
    // One of the three dice is gone at the tap, before the token has moved.
    EXPECT_EQ(LayerMonopoly::diceCount(), 2);
    EXPECT_TRUE(board->isBusy());
    EXPECT_FALSE(board->rollButton()->isEnabled());
    ASSERT_GT(stepUntil([this] { return !board->isBusy(); }, 3000), 0);
    const int cells = LayerMonopoly::position();
    EXPECT_GE(cells, 2);
    EXPECT_LE(cells, 12);
    EXPECT_TRUE(board->rollButton()->isEnabled());
    // Only the lower bound is checked, since the landing cell may add cash of its own.
    EXPECT_GE(LayerMonopoly::cash(), cells * kStepCashLow);
}

TEST_F(MonopolyBoardTest, EveryCellEnteredPaysItsCashAndOnlyTheLandingCellActs)
{
    struct Case {
        int from;
        int first;
        int second;
        int to;
        int bonus; // the start cell's board cash, on landing only
    };
    // The ring has 24 cells: 20 + 6 = 26 comes to cell 2, and 22 + 2 = 24 comes to cell 0. The
    // last case passes cell 14, whose random reward must not be drawn on the way.
    const Case cases[] = {
        {20, 3, 3, 2, 0},    // passes the start without its 3000
        {22, 1, 1, 0, 3000}, // lands on it
        {13, 1, 1, 15, 0},
    };
    open();
    for (const Case& c : cases) {
        // Cash is taken back to 0 so that the range covers this move alone.
        LayerMonopoly::changeCash(-LayerMonopoly::cash());
        moveFrom(c.from, c.first, c.second);
        const int steps = c.first + c.second;
        EXPECT_EQ(LayerMonopoly::position(), c.to) << c.from;
        // For the landing on the start, two steps and the bonus give between 3370 and 3428.
        EXPECT_GE(LayerMonopoly::cash(), steps * kStepCashLow + c.bonus) << c.from;
        EXPECT_LE(LayerMonopoly::cash(), steps * kStepCashHigh + c.bonus) << c.from;
        EXPECT_EQ(board->cashLabel()->getString(), std::to_string(LayerMonopoly::cash()));
        EXPECT_EQ(board->token()->getParent(), board->cell(c.to)->getParent());
        EXPECT_EQ(board->token()->getPosition(), board->cell(c.to)->getPosition());
    }
}

TEST_F(MonopolyBoardTest, ThePlaneFliesTheTokenTwelveCellsOnPayingEachOfThem)
{
    open();
    // 4 + 2 lands on cell 6, and the plane takes the token 12 cells on to 18. That is 2 + 12 = 14
    // cells paid, between 2590 and 2996 in cash.
    moveFrom(4, 1, 1);
    EXPECT_EQ(LayerMonopoly::position(), 18);
    EXPECT_GE(LayerMonopoly::cash(), 14 * kStepCashLow);
    EXPECT_LE(LayerMonopoly::cash(), 14 * kStepCashHigh);
}

TEST_F(MonopolyBoardTest, ALandingIsPaidAsItLandsAndItsFlightOnlyShowsIt)
{
    struct Case {
        int cell;
        GameItem kind;
        int amount;
    };
    const Case cases[] = {
        {1, kItemLightning, 1},  {9, kItemCoins, 1000},  {11, kItemLevelBooster, 1},
        {17, kItemCoins, 1500},  {21, kItemExtraMoves, 1}, {23, kItemCoins, 1500},
    };
    for (const Case& c : cases) {
        open();
        const int before = ItemInventory::itemCount(c.kind);
        // Starting one cell before the target with a throw of 1 and 0 enters that cell and no
        // other.
        moveFrom(c.cell - 1, 1, 0);
        EXPECT_EQ(ItemInventory::itemCount(c.kind), before + c.amount) << c.cell;
        // The board goes while the reward is still in the air: nothing more, nothing less.
        board->removeFromParent();
        stepSeconds(2.0f);
        EXPECT_EQ(ItemInventory::itemCount(c.kind), before + c.amount) << c.cell;
    }
}

TEST_F(MonopolyBoardTest, TheRandomRewardIsTheBoardsTheMomentItIsDrawn)
{
    setSavedInt("monopoly_dice_count", 5);
    open();
    // 2 + 1 lands on cell 3, which opens the random reward.
    moveFrom(2, 1, 0);
    ASSERT_NE(popupNamed("ui_monopoly_rand_reward"), nullptr);
    const int cash = LayerMonopoly::cash();
    // The draw gives 8000 cash, one die or 5000 extra coins. The step itself pays at most 214, so
    // cash of 8185 or more can only come from the draw.
    const bool cashWon = cash >= 8000 + kStepCashLow;
    const bool dieWon = LayerMonopoly::diceCount() == 6;
    const bool coinsWon = LayerMonopoly::extraCoins() == 5000;
    // Exactly one of the three was won, whichever it was.
    EXPECT_EQ(int(cashWon) + int(dieWon) + int(coinsWon), 1);
    // Closed before the icon arrives, the board keeps what it drew.
    board->close();
    stepSeconds(3.0f);
    EXPECT_EQ(LayerMonopoly::cash(), cash);
    EXPECT_EQ(LayerMonopoly::diceCount() == 6, dieWon);
    EXPECT_EQ(LayerMonopoly::extraCoins() == 5000, coinsWon);
}

TEST_F(MonopolyBoardTest, TheRandomRewardGoesAndHandsTheButtonsBack)
{
    open();
    // 13 + 1 lands on cell 14, which draws a random reward like cell 3.
    moveFrom(13, 1, 0);
    ASSERT_NE(popupNamed("ui_monopoly_rand_reward"), nullptr);
    stepSeconds(3.0f);
    EXPECT_EQ(popupNamed("ui_monopoly_rand_reward"), nullptr);
    EXPECT_EQ(LayerMonopoly::position(), 14);
}

TEST_F(MonopolyBoardTest, CellTwelveOpensThePickThreeGame)
{
    open();
    moveFrom(11, 1, 0);
    EXPECT_NE(child<LayerMonopolyPickThree>(), nullptr);
}

TEST_F(MonopolyBoardTest, ABoardClosedMidMoveKeepsTheCellReachedAndLosesTheRest)
{
    int* closed = countPosts("check_show_layer");
    open();
    LayerMonopoly::storePosition(0);
    // moveFrom would wait for the landing, so the throw is made directly to let the test step in
    // on the way.
    board->throwDice(6, 6);
    // Position is stored cell by cell during the move, so the test can wait for the third cell of
    // twelve.
    ASSERT_GT(stepUntil([] { return LayerMonopoly::position() >= 3; }, 3000), 0);
    tapNode(board->findChildByName(stringTableEntry(4)));
    stepSeconds(2.0f);
    EXPECT_FALSE(inScene(board));
    const int reached = LayerMonopoly::position();
    EXPECT_GE(reached, 3);
    EXPECT_LT(reached, 12);
    // The cash fits the cells reached: each was paid as it was entered, the cells never reached
    // paid nothing, and no landing added to it.
    EXPECT_GE(LayerMonopoly::cash(), reached * kStepCashLow);
    EXPECT_LE(LayerMonopoly::cash(), reached * kStepCashHigh);
    EXPECT_EQ(*closed, 1);
}

TEST_F(MonopolyBoardTest, CashThatCoversTheNextBuildingHidesTheRollButtonUntilItIsBuilt)
{
    struct Case {
        int cash;
        bool affordable;
    };
    // The first building costs 3000, so the two cases lie on either side of the price.
    for (const Case& c : {Case{2999, false}, Case{3000, true}}) {
        setSavedInt("monopoly_cash_count", c.cash);
        open();
        ASSERT_NE(board->buildPanel(), nullptr);
        EXPECT_EQ(board->costLabel()->getString(), "3000");
        const engine::Color3B colour = board->costLabel()->getColor();
        EXPECT_EQ(colour, c.affordable ? engine::Color3B(194, 114, 218) : engine::Color3B(255, 0, 0)) << c.cash;
        EXPECT_EQ(board->buildPanel()->getChildByName(stringTableEntry(2520)) != nullptr, c.affordable) << c.cash;
        // With enough cash the roll button gives way to building; one short, the price turns red
        // and rolling stays possible.
        EXPECT_EQ(board->rollButton()->isVisible(), !c.affordable) << c.cash;
        board->removeFromParent();
    }
}

TEST_F(MonopolyBoardTest, ABuildingIsPaidForAndRewardedAtTheTap)
{
    setSavedInt("monopoly_cash_count", 3500);
    const int coins = ItemCoins::coins();
    // Which booster the building gives is not fixed, so the sum over six kinds is taken and must
    // rise by one.
    const int boosters = booster(kItemLevelBooster) + booster(kItemExtraMoves) + booster(kItemBlueBall) +
                         booster(kItemLightning) + booster(kItemExtraShots) + booster(kItemGlowworms);
    open();
    tapNode(board->buildPanel()->getChildByName(stringTableEntry(2519)));
    // 3500 less the price of 3000. Price, building and reward are all booked before the
    // construction has played.
    EXPECT_EQ(LayerMonopoly::cash(), 500);
    EXPECT_EQ(LayerMonopoly::finishedBuildings(), 1);
    EXPECT_EQ(ItemCoins::coins(), coins + 2000);
    // Three dice from the reset and one from the building.
    EXPECT_EQ(LayerMonopoly::diceCount(), 4);
    EXPECT_EQ(booster(kItemLevelBooster) + booster(kItemExtraMoves) + booster(kItemBlueBall) + booster(kItemLightning) +
                  booster(kItemExtraShots) + booster(kItemGlowworms),
              boosters + 1);
    // A second tap while it is built buys nothing more.
    board->build();
    EXPECT_EQ(LayerMonopoly::cash(), 500);

    // The reward popup comes after the construction. The static isMonopoly is set while it is open
    // and cleared once it has gone.
    ASSERT_GT(stepUntil([this] { return child<LayerMonopolyBuildReward>() != nullptr; }, 600), 0);
    LayerMonopolyBuildReward* reward = child<LayerMonopolyBuildReward>();
    EXPECT_TRUE(LayerMonopoly::isMonopoly);
    EXPECT_TRUE(board->builtNode(0)->isVisible());
    EXPECT_FALSE(board->siteNode(0)->isVisible());
    tapNode(reward->layoutNode()->findChildByName(stringTableEntry(2580)));
    stepSeconds(2.5f);
    EXPECT_FALSE(inScene(reward));
    EXPECT_FALSE(LayerMonopoly::isMonopoly);
    // The flights paid nothing more.
    EXPECT_EQ(ItemCoins::coins(), coins + 2000);
    EXPECT_EQ(LayerMonopoly::diceCount(), 4);
    // The next building costs 8000, which the remaining 500 does not cover, so the roll button is
    // back.
    EXPECT_EQ(board->costLabel()->getString(), "8000");
    EXPECT_TRUE(board->rollButton()->isVisible());
}

TEST_F(MonopolyBoardTest, AProcessEndingDuringTheConstructionKeepsTheBuildingAndItsReward)
{
    setSavedInt("monopoly_cash_count", 8000);
    const int coins = ItemCoins::coins();
    open();
    board->build();
    // One second in, the construction is still under way. What is read after the restart must
    // already hold the price, the building and its reward.
    stepSeconds(1.0f);
    restartProcess();
    EXPECT_EQ(LayerMonopoly::finishedBuildings(), 1);
    EXPECT_EQ(LayerMonopoly::cash(), 5000);
    EXPECT_EQ(ItemCoins::coins(), coins + 2000);
    EXPECT_EQ(LayerMonopoly::diceCount(), 4);
}

TEST_F(MonopolyBoardTest, TheTwelfthBuildingCompletesTheBoardWhosePrizeIsPaidOnceAndStartsItOver)
{
    setSavedInt("monopoly_finish_count", 11);
    setSavedInt("monopoly_cash_count", 25000);
    setSavedInt("monopoly_extra_coin", 15000);
    setSavedInt("monopoly_user_pos", 9);
    // One die plus the one from the building would make 2, so the 3 found after the prize shows
    // that the count was set anew and not carried over.
    setSavedInt("monopoly_dice_count", 1);
    const int coins = ItemCoins::coins();
    open();
    board->build();
    ASSERT_GT(stepUntil([this] { return child<LayerMonopolyBuildReward>() != nullptr; }, 600), 0);
    // The completion popup waits until the reward of the twelfth building has been claimed.
    EXPECT_EQ(popupNamed("ui_dream_dash_level_complete"), nullptr);
    tapNode(child<LayerMonopolyBuildReward>()->layoutNode()->findChildByName(stringTableEntry(2580)));
    stepSeconds(2.5f);
    engine::Node* complete = popupNamed("ui_dream_dash_level_complete");
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(board->buildPanel(), nullptr);
    auto* prize = dynamic_cast<engine::ui::Text*>(complete->findChildByName(stringTableEntry(721)));
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getString(), "55000");

    const int afterBuilding = ItemCoins::coins();
    // The twelfth building pays its own 2000 like the others; the prize of the board comes on top,
    // with the tap below.
    EXPECT_EQ(afterBuilding, coins + 2000);
    tapNode(complete->findChildByName(stringTableEntry(276)));
    // Paid with the tap, in the write that starts the board over.
    EXPECT_EQ(ItemCoins::coins(), afterBuilding + 55000);
    EXPECT_EQ(LayerMonopoly::finishedBuildings(), 0);
    EXPECT_EQ(LayerMonopoly::position(), 0);
    EXPECT_EQ(LayerMonopoly::cash(), 0);
    EXPECT_EQ(LayerMonopoly::extraCoins(), 0);
    EXPECT_EQ(LayerMonopoly::diceCount(), 3);
    stepSeconds(0.5f);
    EXPECT_EQ(popupNamed("ui_dream_dash_level_complete"), nullptr);
    EXPECT_NE(child<LayerMessage>(), nullptr);
    for (int i = 0; i < LayerMonopoly::kBuildings; ++i) {
        EXPECT_FALSE(board->builtNode(i)->isVisible()) << i;
    }
    EXPECT_EQ(board->token()->getPosition(), board->cell(0)->getPosition());
    // Time for any flight still under way, which must not add to the coins.
    stepSeconds(2.0f);
    EXPECT_EQ(ItemCoins::coins(), afterBuilding + 55000);

    // A new board after a restart has no prize left to pay.
    board->removeFromParent();
    // The start over has to be in the saved state too, or the board opened next would offer its
    // prize again.
    restartProcess();
    open();
    EXPECT_EQ(popupNamed("ui_dream_dash_level_complete"), nullptr);
    EXPECT_EQ(ItemCoins::coins(), afterBuilding + 55000);
}

TEST_F(MonopolyBoardTest, ABoardOpenedWithEveryBuildingStandingShowsItsPrize)
{
    // All twelve stand and the prize is unclaimed, the state a process leaves if it ends before
    // the tap on the prize.
    setSavedInt("monopoly_finish_count", 12);
    open();
    EXPECT_NE(popupNamed("ui_dream_dash_level_complete"), nullptr);
    EXPECT_EQ(board->buildPanel(), nullptr);
}

TEST_F(MonopolyBoardTest, OnATallScreenTheBarsMoveApartAndRewardsFlyHigher)
{
    // Set before the board is created, so that its layout is built for the tall screen.
    setTallScreen(1);
    open();
    engine::Node* layout = board->layoutNode();
    EXPECT_FLOAT_EQ(layout->getPositionY(), 80.0f);
    // The bars are placed within the layout, which is itself raised by 80, so the shifts add up.
    EXPECT_FLOAT_EQ(layout->getChildByName(stringTableEntry(2471))->getPositionY(), 80.0f);
    EXPECT_FLOAT_EQ(layout->getChildByName(stringTableEntry(2472))->getPositionY(), -80.0f);
    // A coin cell still pays as it lands; its pieces fly to the raised counter.
    const int coins = ItemCoins::coins();
    // 8 + 1 lands on cell 9, which pays 1000 coins.
    moveFrom(8, 1, 0);
    EXPECT_EQ(ItemCoins::coins(), coins + 1000);
}

} // namespace
