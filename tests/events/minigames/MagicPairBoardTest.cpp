/*
 * Plays the card matching board by tapping cards and stepping time past its delays. Two turned
 * cards are checked after a short wait: a match takes both off the board, a miss turns them back,
 * and either costs a move. The tests also cover buying moves, the booster that reveals a pair for
 * free or for coins, and the two ways out, winning and quitting, which both lead back to the path.
 * The waits follow the board's own delays, so a change in its timing has to be carried over here.
 */
#include "events/minigames/LayerMagicPairBoard.h"

#include <algorithm>

#include "MiniGamesTestSupport.h"
#include "common/SavedSettings.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerMagicPairQuit.h"
#include "events/minigames/LayerMagicPairShop.h"
#include "events/minigames/LayerMagicPairWin.h"
#include "events/minigames/MagicPairRules.h"
#include "events/minigames/NodeMagicPairCard.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

class MagicPairBoardTest : public minigames_test::MiniGameTest {
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        startMagicPair();
    }
    LayerMagicPairBoard* open(int level = 1)
    {
        // The level is saved before the board is created, because the board is built for the saved
        // level. The name given below is the one the tests use to check that the board has gone.
        setSavedInt("magicpair_level", level);
        board = LayerMagicPairBoard::create();
        scene->addChild(board, 0, stringTableEntry(2089));
        // The cards deal in after 0.5 s and 31 frames.
        stepSeconds(1.1f);
        return board;
    }
    engine::Node* panel() const { return named(board->layoutNode(), 2); }
    engine::Node* boosterButton() const { return childByEntries(panel(), {2008, 2009}); }
    engine::Node* moreMovesButton() const { return named(panel(), 2007); }
    std::string moves() const { return labelText(textLabelOf(childByEntries(panel(), {2004, 2005}))); }
    // Two cards of one kind, or of two kinds.
    std::pair<NodeMagicPairCard*, NodeMagicPairCard*> cards(bool same) const
    {
        const auto& all = board->cards();
        for (NodeMagicPairCard* a : all) {
            for (NodeMagicPairCard* b : all) {
                if (a != b && (a->kind == b->kind) == same) {
                    return {a, b};
                }
            }
        }
        return {nullptr, nullptr};
    }
    void turn(std::pair<NodeMagicPairCard*, NodeMagicPairCard*> pair)
    {
        tapNode(pair.first->button());
        tapNode(pair.second->button());
    }
    // The first wait lets the board check the two cards, the second lets them turn back, so the
    // board is ready for the next move.
    void missOnce()
    {
        turn(cards(false));
        stepSeconds(0.65f + 0.8f);
    }

    LayerMagicPairBoard* board = nullptr;
};

TEST_F(MagicPairBoardTest, EveryMoveCostsOneMatchOrNot)
{
    open(1);
    ASSERT_EQ(board->cards().size(), 6u);
    EXPECT_EQ(moves(), "5");
    EXPECT_EQ(magic_pair::movesForLevel(8), 12);

    missOnce();
    EXPECT_EQ(moves(), "4");
    EXPECT_EQ(board->cards().size(), 6u);
    EXPECT_FALSE(board->isLocked());
    for (NodeMagicPairCard* card : board->cards()) {
        EXPECT_FALSE(card->faceUp);
    }

    const auto pair = cards(true);
    turn(pair);
    // The second card locks the board. The matched cards leave the list by 0.7 s, but the lock
    // holds until their flight is over.
    EXPECT_TRUE(board->isLocked());
    stepSeconds(0.7f);
    EXPECT_EQ(moves(), "3");
    EXPECT_EQ(board->cards().size(), 4u);
    stepSeconds(1.5f);
    EXPECT_FALSE(board->isLocked());
}

TEST_F(MagicPairBoardTest, TwoMatchedCardsFlyApartTheRightOneToTheRight)
{
    open(1);
    auto [a, b] = cards(true);
    // The order of the list says nothing about places on the screen, so the slots are sorted by
    // their x position.
    engine::Node* left = a->slot()->getPositionX() < b->slot()->getPositionX() ? a->slot() : b->slot();
    engine::Node* right = left == a->slot() ? b->slot() : a->slot();
    // A match takes the cards off the board, yet their slots are read afterwards. The extra
    // references keep them alive and are given back at the end.
    left->retain();
    right->retain();
    const float leftX = left->getPositionX();
    const float rightX = right->getPositionX();
    turn({a, b});
    stepSeconds(0.65f + 1.42f);
    EXPECT_NEAR(left->getPositionX(), leftX - 200.0f, 1.0f);
    EXPECT_NEAR(right->getPositionX(), rightX + 200.0f, 1.0f);
    left->release();
    right->release();
}

TEST_F(MagicPairBoardTest, OutOfMovesTheBoardLocksAndThreeMoreMovesCostCoins)
{
    open(1);
    // Level 1 starts with five moves, so five misses use them up.
    for (int move = 0; move < 5; ++move) {
        missOnce();
    }
    stepSeconds(0.3f);
    EXPECT_EQ(moves(), "0");
    EXPECT_TRUE(board->isLocked());
    EXPECT_TRUE(moreMovesButton()->isVisible());
    EXPECT_TRUE(named(panel(), 73)->isVisible());
    EXPECT_NEAR(moreMovesButton()->getPositionY(), 232.66f, 0.01f);
    EXPECT_NEAR(named(panel(), 73)->getPositionY(), 46.22f, 0.01f);

    // The starting coins are exactly the price of three moves. One coin less opens the shop and
    // leaves the board locked; with that coin back the purchase leaves 0.
    ItemCoins::addCoins(-1);
    tapNode(moreMovesButton());
    EXPECT_NE(scene->getChildByName("LayerMagicPairShop"), nullptr);
    EXPECT_TRUE(board->isLocked());
    scene->removeChildByName("LayerMagicPairShop");

    ItemCoins::addCoins(1);
    tapNode(moreMovesButton());
    EXPECT_EQ(ItemCoins::coins(), 0);
    EXPECT_EQ(moves(), "3");
    EXPECT_FALSE(board->isLocked());
    stepSeconds(0.35f);
    // Once the moves are bought the button slides down to a negative height, below the panel's
    // origin.
    EXPECT_NEAR(moreMovesButton()->getPositionY(), -132.0f, 0.01f);
}

TEST_F(MagicPairBoardTest, TheBoosterMatchesAPairWithoutCostingAMove)
{
    open(1);
    const int coins = ItemCoins::coins();
    tapNode(boosterButton());
    // The first booster comes from the stock of two, so no coins are spent.
    EXPECT_EQ(LayerMagicPairBoard::boosterCount(), 1);
    EXPECT_EQ(ItemCoins::coins(), coins);
    stepSeconds(0.05f + 0.55f);
    EXPECT_EQ(board->cards().size(), 4u);
    EXPECT_EQ(moves(), "5");

    // With the stock empty the same button charges 3000 coins and matches a pair at once.
    setSavedInt("magic_booster_count", 0);
    // Lets the first pair finish before the button is tapped again.
    stepSeconds(2.0f);
    tapNode(boosterButton());
    EXPECT_EQ(ItemCoins::coins(), coins - 3000);
    stepSeconds(0.7f);
    EXPECT_EQ(board->cards().size(), 2u);
}

TEST_F(MagicPairBoardTest, TheBoosterWaitsOutAMoveBeingCheckedButNotABoardOutOfMoves)
{
    open(1);
    const int coins = ItemCoins::coins();
    // Kept for the checks at the end; missed cards stay on the board, so the pointers remain good.
    const auto miss = cards(false);
    turn(miss);
    for (float at : {0.2f, 0.5f, 0.9f}) {
        SCOPED_TRACE(at);
        tapNode(boosterButton());
        // A refused tap must take neither a booster nor coins, and must not be saved up to run
        // after the check.
        EXPECT_EQ(LayerMagicPairBoard::boosterCount(), 2) << "a move holding two cards is checked first";
        EXPECT_EQ(ItemCoins::coins(), coins);
        stepSeconds(0.3f);
    }
    stepSeconds(1.0f);
    EXPECT_EQ(moves(), "4");
    EXPECT_EQ(board->cards().size(), 6u) << "nothing was revealed";
    EXPECT_FALSE(miss.first->faceUp);
    EXPECT_FALSE(miss.second->faceUp);

    // The miss above left 4 of the 5 moves, so four more bring the board to 0.
    for (int move = 0; move < 4; ++move) {
        missOnce();
    }
    stepSeconds(0.3f);
    ASSERT_TRUE(board->isLocked());
    stepSeconds(2.0f);
    // isLocked is true both during a check and when the moves are gone, so it cannot decide alone
    // whether the booster may run. Here it must run, and the moves stay at 0.
    tapNode(boosterButton());
    EXPECT_EQ(LayerMagicPairBoard::boosterCount(), 1) << "the lock of a board out of moves holds no booster back";
    stepSeconds(0.05f + 0.5f + 0.2f);
    EXPECT_EQ(board->cards().size(), 4u);
    EXPECT_EQ(moves(), "0");
}

TEST_F(MagicPairBoardTest, WithoutBoostersOrCoinsTheBoosterOpensTheShop)
{
    open(1);
    setSavedInt("magic_booster_count", 0);
    // Cancels the current balance and leaves 2999, one coin short of a booster.
    ItemCoins::addCoins(-ItemCoins::coins() + 2999);
    tapNode(boosterButton());
    EXPECT_NE(scene->getChildByName("LayerMagicPairShop"), nullptr);
    EXPECT_EQ(ItemCoins::coins(), 2999);
    stepSeconds(1.0f);
    EXPECT_EQ(board->cards().size(), 6u);
    EXPECT_FALSE(board->isLocked());
}

TEST_F(MagicPairBoardTest, ACardThatWasUpTurnsBackBeforeTheReveal)
{
    open(1);
    NodeMagicPairCard* up = board->cards().front();
    tapNode(up->button());
    EXPECT_TRUE(up->faceUp);
    tapNode(boosterButton());
    // The single open card turns back at once, but the matching pair is shown only after 0.5 s.
    // Until then no card counts as the first.
    EXPECT_FALSE(up->faceUp);
    stepSeconds(0.5f);
    EXPECT_EQ(board->firstCard(), nullptr);
    stepSeconds(0.1f);
    EXPECT_NE(board->firstCard(), nullptr);
    EXPECT_EQ(board->firstCard()->kind, board->secondCard()->kind);
}

TEST_F(MagicPairBoardTest, AClearedBoardFinishesTheLevelAndBringsBackThePath)
{
    open(1);
    // Each pass removes one pair, so the six cards take three turns and stay within the five
    // moves.
    while (!board->cards().empty()) {
        turn(cards(true));
        stepSeconds(0.65f + 1.5f);
    }
    EXPECT_TRUE(LayerMagicPair::isLevelFinished());
    EXPECT_EQ(countOfType<LayerMagicPairWin>(scene), 1);
    EXPECT_FLOAT_EQ(named(panel(), 13)->getPositionY(), 500.0f);
    stepSeconds(3.4f);
    EXPECT_EQ(scene->getChildByName(stringTableEntry(2089)), nullptr);
    EXPECT_EQ(countOfType<LayerMagicPair>(scene), 1);
    // The path plays the level's finish.
    stepSeconds(1.1f);
    // The board only marks the level as finished. The step from level 1 to 2 comes later, when the
    // path plays the finish.
    EXPECT_EQ(LayerMagicPair::level(), 2);
}

TEST_F(MagicPairBoardTest, LeavingThroughTheQuitPromptKeepsTheLevelToPlayAgain)
{
    // Brings the starting 30 tickets down to 0, so the last check would notice any tickets handed
    // out on quitting.
    LayerMagicPair::addTickets(-30);
    open(3);
    tapNode(childByEntries(panel(), {2002, 4}));
    auto* quit = dynamic_cast<LayerMagicPairQuit*>(scene->getChildByName("LayerMagicPairQuit"));
    ASSERT_NE(quit, nullptr);
    tapNode(named(quit->panel(), 1840));
    // The board goes at once and the path follows within 0.4 s; in between the scene holds
    // neither.
    EXPECT_EQ(scene->getChildByName(stringTableEntry(2089)), nullptr);
    EXPECT_EQ(countOfType<LayerMagicPair>(scene), 0);
    stepSeconds(0.4f);
    EXPECT_EQ(countOfType<LayerMagicPair>(scene), 1);
    EXPECT_EQ(LayerMagicPair::level(), 3);
    EXPECT_FALSE(LayerMagicPair::isLevelFinished());
    EXPECT_EQ(LayerMagicPair::ticket(), 0);
}

TEST_F(MagicPairBoardTest, TheOddSlotOfALayoutStaysEmpty)
{
    std::string slots;
    // Five slots in a row, 150 apart, at x from 135 to 735. Cards come in pairs, so four slots are
    // filled and the fifth has no partner.
    for (int i = 0; i < 5; ++i) {
        slots += std::string(i > 0 ? "," : "") + R"({"name": "Slot)" + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(135 + 150 * i) + R"(, 640], "children": [{"name": "Button", "type": "Button",
                 "size": [110, 140]}]})";
    }
    // Written before the board opens, because creating the board loads this layout.
    writeAsset("layouts/minigames/magic_pair_level1.csb", R"({"name": "Odd", "children": [)" + slots + "]}");
    open(1);
    EXPECT_EQ(board->cards().size(), 4u);
    EXPECT_FALSE(board->levelLayout()->getChildren().back()->isVisible());
}

} // namespace
