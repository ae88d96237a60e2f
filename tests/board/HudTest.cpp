// The HUD of a level: the goal counted from the field, the coins collected, and the event ticket
// counters stacked beside the shooter for exactly the events that run.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/PlayLayerTestSupport.h"
#include "common/GameClock.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "level_flow/LayerBubbleHud.h"

namespace {

class Hud : public board_test::PlayLayerTest {
protected:
    void SetUp() override
    {
        PlayLayerTest::SetUp();
        LayerMagicPair::endTime = 0;
        LayerTreasureExpress::endTime = 0;
        std::uint32_t seed = 11;
        for (int i = 0; i < 5000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
    }
    void TearDown() override
    {
        LayerMagicPair::endTime = -1;
        LayerTreasureExpress::endTime = -1;
        PlayLayerTest::TearDown();
    }
    int visibleCounters() const
    {
        int shown = 0;
        for (int i = 0; i < LayerBubbleHud::kTicketCounters; ++i) {
            const engine::Node* node = board->hud->ticketCounterNode(i);
            shown += node != nullptr && node->isVisible() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(Hud, TheGoalIsTheFieldsPlainBubblesAndNoEventShowsNoCounter)
{
    startLevel(1);
    ASSERT_GT(stepUntilPlayable(), 0);
    EXPECT_GT(board->plainBubbleCount, 0);
    EXPECT_EQ(board->hud->goalCount(), board->plainBubbleCount);
    EXPECT_EQ(LayerBubbleHud::coinsCount, 0);
    EXPECT_EQ(visibleCounters(), 0);
    board->hud->addCoins(30);
    board->hud->addCoins(-50);
    EXPECT_EQ(LayerBubbleHud::coinsCount, 0) << "never below nothing";
}

TEST_F(Hud, RunningEventsStackTheirCountersFromTheBottom)
{
    LayerMagicPair::endTime = gameClockSeconds() + 3600;
    LayerTreasureExpress::endTime = gameClockSeconds() + 3600;
    startLevel(1);
    ASSERT_GT(stepUntilPlayable(), 0);
    ASSERT_EQ(visibleCounters(), 2);
    engine::Node* magicPair = board->hud->ticketCounterNode(0);
    engine::Node* treasure = board->hud->ticketCounterNode(4);
    ASSERT_TRUE(magicPair->isVisible());
    ASSERT_TRUE(treasure->isVisible());
    EXPECT_EQ(magicPair->getPosition(), engine::Vec2(675.0f, 120.0f));
    EXPECT_EQ(treasure->getPosition(), engine::Vec2(675.0f, 200.0f));
}

} // namespace
