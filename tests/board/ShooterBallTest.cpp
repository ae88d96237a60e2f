// The shooter's balls between shots: the next ball swapped in by a tap on the launcher, and a
// booster ball paid for as it leaves, once, from stock or coins, free when the player earned it,
// and handed back with the coin store opened when nothing can pay for it.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/PlayLayerTestSupport.h"
#include "engine/input/NotificationCenter.h"
#include "level_flow/LayerBoosterBar.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

// Fires and swaps the shooter's balls through injected touches on a running level, then checks the
// queue, the shot counter and what was paid. SetUp() fixes the random numbers before the level
// starts, and both ends of a test clear rewardArmed, which resetPlayStatics() leaves alone. The
// booster test plays its cases one after another on a single board, so each round sets stock,
// coins and flags afresh.
class ShooterBall : public board_test::PlayLayerTest {
protected:
    void SetUp() override
    {
        PlayLayerTest::SetUp();
        LayerBoosterBar::rewardArmed = false;
        std::srand(7);
        // Filled after the base SetUp(), which empties the list. The unsigned arithmetic wraps
        // around by definition, and the shift by one keeps each value within a non-negative int.
        std::uint32_t seed = 77;
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
        startLevel(1);
        ASSERT_GT(stepUntilPlayable(), 0);
    }
    void TearDown() override
    {
        LayerBoosterBar::rewardArmed = false;
        PlayLayerTest::TearDown();
    }
    int storeCalls = 0;
};

TEST_F(ShooterBall, ATapOnTheLauncherSwapsTheLoadedAndTheNextBall)
{
    ASSERT_EQ(board->shooterQueue.size(), 2u);
    NodeBubble* loaded = board->shooterQueue[0];
    NodeBubble* next = board->shooterQueue[1];
    const int shots = board->shotsCounter->count;
    // No offset puts the touch on the loaded ball itself, which counts as a tap and not as an aim.
    shoot({0.0f, 0.0f});
    step(30);
    ASSERT_EQ(board->shooterQueue.size(), 2u);
    EXPECT_EQ(board->shooterQueue[0], next);
    EXPECT_EQ(board->shooterQueue[1], loaded);
    EXPECT_EQ(board->shotsCounter->count, shots) << "a swap is not a shot";
    EXPECT_FALSE(LayerQuitLevel::hasShot);
    EXPECT_EQ(next->getPosition(), LayerBubbleBoard::bottomBubblePoses[0]);
}

TEST_F(ShooterBall, ABoosterBallIsPaidOnceAsItLeavesOrHandedBack)
{
    constexpr int kSlot = LayerBoosterBar::kFireBall;
    const GameItem item = LayerBoosterBar::boosterTypes[kSlot];
    const int price = ItemInventory::boosterPrice(item);
    // Keeps price - 1 in the last case from going negative.
    ASSERT_GT(price, 0);
    struct Case {
        const char* what;
        int stock;
        int coins;
        bool reward;
        bool fired;
        int stockAfter;
        int coinsAfter;
    };
    const Case cases[] = {
        {"one owned", 1, 0, false, true, 0, 0},
        {"bought", 0, price + 5, false, true, 0, 5},
        {"earned", 0, 0, true, true, 0, 0},
        {"earned with stock", 2, 50, true, true, 2, 50},
        {"nothing pays", 0, price - 1, false, false, 0, price - 1},
    };
    engine::NotificationCenter::getInstance()->addObserver(this, "show_coins_store", [this](engine::Ref*) { ++storeCalls; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // addItem() and addCoins() take a difference, so the current amount is subtracted first:
        // going from a stock of 2 to 0 adds -2.
        ItemInventory::addItem(item, c.stock - ItemInventory::itemCount(item));
        ItemCoins::addCoins(c.coins - ItemCoins::coins());
        storeCalls = 0;
        LayerQuitLevel::hasShot = false;
        const int shots = board->shotsCounter->count;
        board->useBooster(kSlot, c.reward);
        ASSERT_TRUE(LayerBoosterBar::isFireBallArmed());
        shoot({-40.0f, 300.0f});
        // Waits for the turn to end, whether the ball flew or was handed back.
        ASSERT_GT(stepUntilPlayable(1800), 0);
        step(60);
        EXPECT_EQ(LayerQuitLevel::hasShot, c.fired);
        EXPECT_EQ(ItemInventory::itemCount(item), c.stockAfter);
        EXPECT_EQ(ItemCoins::coins(), c.coinsAfter);
        EXPECT_EQ(storeCalls, c.fired ? 0 : 1);
        EXPECT_FALSE(LayerBoosterBar::isAnyArmed());
        EXPECT_FALSE(LayerBoosterBar::rewardArmed);
        EXPECT_EQ(board->shotsCounter->count, shots) << "a booster ball takes no shot";
        // The next round needs a level still in play.
        ASSERT_FALSE(board->levelWon);
    }
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

} // namespace
