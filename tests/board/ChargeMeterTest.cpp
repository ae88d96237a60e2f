// The charge meters beside the shooter: bubbles of a meter's colour fill it, and a tap on a full
// meter loads its ball as the player's own, fired without taking a booster or coins.

#include <cstdint>
#include <cstdlib>

#include "board/PlayLayerTestSupport.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/NodeShooterBall.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

class ChargeMeter : public board_test::PlayLayerTest {
protected:
    void SetUp() override
    {
        PlayLayerTest::SetUp();
        LayerBoosterBar::rewardArmed = false;
        std::uint32_t seed = 31;
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
    }
    void TearDown() override
    {
        LayerBoosterBar::rewardArmed = false;
        LevelData::boosterFills.clear();
        PlayLayerTest::TearDown();
    }
};

TEST_F(ChargeMeter, AFullRedMeterTappedLoadsAFreeFireBall)
{
    startLevel(1);
    ASSERT_GT(stepUntilPlayable(), 0);
    LevelData::boosterFills = {1.0f, 0.0f, 0.0f, 0.0f};
    NodeShooterBall* meters = board->shooter;
    ASSERT_NE(meters, nullptr);
    EXPECT_FALSE(meters->fillBall(ColorBlue, {360.0f, 900.0f}, 30.0f)) << "the blue meter is off in this level";
    ASSERT_TRUE(meters->fillBallFull(ColorRed, {360.0f, 900.0f}));
    step(120);
    ASSERT_TRUE(meters->isFull(0));

    const GameItem item = LayerBoosterBar::boosterTypes[LayerBoosterBar::kFireBall];
    ItemInventory::addItem(item, -ItemInventory::itemCount(item));
    ItemCoins::addCoins(-ItemCoins::coins());
    ASSERT_NE(meters->meterButton(0), nullptr);
    // The level's meters were off when it was built: its button is pressed by hand.
    meters->onButtonTouch(meters->meterButton(0), engine::ui::Widget::TouchEventType::BEGAN);
    meters->onButtonTouch(meters->meterButton(0), engine::ui::Widget::TouchEventType::ENDED);
    step(90);
    ASSERT_TRUE(LayerBoosterBar::isFireBallArmed()) << "the meter gives its ball also when its particles end first";
    EXPECT_TRUE(LayerBoosterBar::rewardArmed);
    EXPECT_FALSE(meters->isFull(0));

    const int shots = board->shotsCounter->count;
    shoot({-40.0f, 300.0f});
    ASSERT_GT(stepUntilPlayable(1800), 0);
    step(60);
    EXPECT_TRUE(LayerQuitLevel::hasShot);
    EXPECT_EQ(ItemInventory::itemCount(item), 0);
    EXPECT_EQ(ItemCoins::coins(), 0);
    EXPECT_EQ(board->shotsCounter->count, shots);
    EXPECT_FALSE(LayerBoosterBar::isAnyArmed());
}

} // namespace
