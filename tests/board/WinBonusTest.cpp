// The end bonus of a won level: every shot left flies out for 500 points and 10 coins, the coins
// counted as the balls leave, and the piggy bank or the won screen follows once, after the show.

#include <cstdint>
#include <cstdlib>

#include "board/PlayLayerTestSupport.h"
#include "common/StringTable.h"
#include "level_flow/LayerBubbleHud.h"
#include "stores/StarProgressBar.h"

namespace {

class WinBonus : public board_test::PlayLayerTest {
protected:
    void SetUp() override
    {
        PlayLayerTest::SetUp();
        std::srand(7);
        std::uint32_t seed = 5;
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
        startLevel(1);
        ASSERT_GT(stepUntilPlayable(), 0);
    }
    // The won screen on the board, or the piggy bank's fill that opens it later.
    bool endShown() const
    {
        return board->winScreenShown || scene->getChildByName(stringTableEntry(1533)) != nullptr;
    }
    void win(int shotsLeft)
    {
        board->shotsCounter->count = shotsLeft;
        board->levelWon = true;
        board->winBonus(shotsLeft);
    }
};

TEST_F(WinBonus, WithNoShotLeftTheEndFollowsAtOnce)
{
    const int score = StarProgressBar::score;
    win(0);
    step(1);
    EXPECT_TRUE(endShown());
    EXPECT_EQ(LayerBubbleBoard::bottomLeftBubble, 0);
    EXPECT_EQ(LayerBubbleHud::coinsCount, 0);
    EXPECT_EQ(StarProgressBar::score, score);
}

TEST_F(WinBonus, FifteenShotsFlyOutForPointsAndCoinsAndTheEndComesAfterTheShow)
{
    const int score = StarProgressBar::score;
    win(15);
    EXPECT_EQ(LayerBubbleBoard::bottomLeftBubble, 15);
    EXPECT_EQ(LayerBubbleHud::coinsCount, 150) << "counted as the balls leave, before any flight ends";
    for (NodeBubble* ball : board->shooterQueue) {
        EXPECT_FALSE(ball->isVisible());
    }
    step(159);
    EXPECT_FALSE(endShown()) << "15 x 0.1 + 1.1667 s";
    step(2);
    EXPECT_TRUE(endShown());
    EXPECT_EQ(board->shotsCounter->count, 0);
    EXPECT_EQ(StarProgressBar::score, score + 15 * 500);
    step(240);
    EXPECT_EQ(LayerBubbleHud::coinsCount, 150) << "the coins that reach the counter are not counted twice";
    int screens = 0;
    for (engine::Node* child : board->getChildren()) {
        screens += child->getName() == stringTableEntry(1534) ? 1 : 0;
    }
    EXPECT_LE(screens, 1);
    board->showWinScreen();
    board->showWinScreen();
    screens = 0;
    for (engine::Node* child : board->getChildren()) {
        screens += child->getName() == stringTableEntry(1534) ? 1 : 0;
    }
    EXPECT_EQ(screens, 1);
}

} // namespace

namespace {

TEST_F(WinBonus, TheFieldThatJumpsOffLeavesEverySlotALiveCellOnTheBoard)
{
    board->jumpOffRemainingBubbles();
    // Past every jump: the bubbles that left have removed themselves and been freed.
    step(120);
    for (int row = 0; row < board->rowCount; ++row) {
        for (int column = 0; column < board->columnCount; ++column) {
            NodeBubble* node = board->nodeAt({column, row});
            ASSERT_NE(node, nullptr);
            EXPECT_NE(node->getParent(), nullptr) << column << "," << row;
            EXPECT_TRUE(node->isEmpty() || node->type == BubbleRotationCenter) << column << "," << row;
        }
    }
}

} // namespace
