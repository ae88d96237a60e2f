// A level played from its first shot to its last by touches alone: every shot's turn ends with
// the shooter loaded again and touches let through, and the level ends either won (the goal met,
// no out-of-moves offer) or with its shots spent (the offer open).

#include <cstdint>
#include <cstdlib>

#include "board/PlayLayerTestSupport.h"
#include "board/TouchPlayer.h"
#include "common/StringTable.h"
#include "level_data/LevelData.h"

namespace {

class LevelPlay : public board_test::PlayLayerTest {
protected:
    void fillPool(std::uint32_t seed)
    {
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
    }
    // Shots until the level is won or out of shots; -1 when a turn never gave touches back.
    int playOut(int maxShots)
    {
        board_test::TouchPlayer player(board);
        for (int shots = 0; shots < maxShots; ++shots) {
            if (board->levelWon || board->outOfMoves) {
                return shots;
            }
            EXPECT_FALSE(board->shooterQueue.empty()) << "a loaded ball before shot " << shots;
            shoot(player.chooseAim());
            if (stepUntilPlayable(1800) < 0 && !board->levelWon) {
                return -1;
            }
        }
        return maxShots;
    }
    bool outOfMovesOpen() const
    {
        return scene->getChildByName(stringTableEntry(1456)) != nullptr;
    }
};

TEST_F(LevelPlay, LevelOneIsWonByTouchesAndEndsWithTheWinScreen)
{
    std::srand(7);
    fillPool(2024);
    startLevel(1);
    ASSERT_GT(stepUntilPlayable(), 0);
    const int shotsAtStart = board->shotsCounter->count;
    const int shots = playOut(shotsAtStart + 5);
    ASSERT_GT(shots, 0);
    ASSERT_TRUE(board->levelWon) << "won in " << shots << " of " << shotsAtStart << " shots";
    EXPECT_EQ(board->plainBubbleCount, 0);
    EXPECT_EQ(board->shotsCounter->count, shotsAtStart - shots);
    EXPECT_TRUE(LayerQuitLevel::hasShot);
    step(180);
    EXPECT_TRUE(board->winScreenShown);
    EXPECT_FALSE(outOfMovesOpen()) << "a won level offers no more shots";
}

TEST_F(LevelPlay, ALevelWhoseShotsRunOutOpensTheOfferOnce)
{
    std::srand(7);
    fillPool(99);
    startLevel(1);
    ASSERT_GT(stepUntilPlayable(), 0);
    // Every shot straight up the left wall: the goal is never met in time.
    board->shotsCounter->count = 3;
    for (int shot = 0; shot < 3; ++shot) {
        shoot({-250.0f, 150.0f});
        ASSERT_GT(stepUntilPlayable(1800), 0);
    }
    step(30);
    ASSERT_FALSE(board->levelWon);
    EXPECT_TRUE(board->outOfMoves);
    EXPECT_TRUE(outOfMovesOpen());
    EXPECT_EQ(board->shotsCounter->count, 0);
    // A shot aimed beside the offer's buttons: the offer's backdrop takes it, and no second offer opens.
    shoot({-250.0f, 300.0f});
    step(120);
    int offers = 0;
    for (engine::Node* child : scene->getChildren()) {
        offers += child->getName() == stringTableEntry(1456) ? 1 : 0;
    }
    EXPECT_EQ(offers, 1);
}

} // namespace
