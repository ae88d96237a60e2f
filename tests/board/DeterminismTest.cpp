// A level's play is a function of its level file, the seed of the C generator, the random pool
// and the touches: a replay gives the same field, whose digest is fixed here.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "board/PlayLayerTestSupport.h"

namespace {

class Determinism : public board_test::PlayLayerTest {
protected:
    // Plays level 1 from its start with the touches (aims from the shooter) and returns the digest
    // of the field it leaves.
    std::uint64_t play(const std::vector<engine::Vec2>& touches)
    {
        std::srand(7);
        LayerBubbleBoard::rands.clear();
        std::uint32_t seed = 2024;
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
        StarProgressBar::score = 0;
        startLevel(1);
        EXPECT_GT(stepUntilPlayable(), 0);
        for (const engine::Vec2& aim : touches) {
            shoot(aim);
            EXPECT_GT(stepUntilPlayable(1200), 0) << "the shot ends and touches come back";
        }
        EXPECT_FALSE(LayerBubbleBoard::rands.empty()) << "the pool, not the clock, gave every number";
        std::uint64_t digest = 1469598103934665603ull;
        auto add = [&digest](std::int64_t value) {
            for (int byte = 0; byte < 8; ++byte) {
                digest = (digest ^ static_cast<std::uint64_t>((value >> (8 * byte)) & 0xff)) * 1099511628211ull;
            }
        };
        add(board->rowCount);
        add(board->columnCount);
        for (const auto& row : board->grid) {
            for (const NodeBubble* node : row) {
                add(node->type);
                add(node->color);
                add(node->colorValue);
            }
        }
        add(StarProgressBar::score);
        add(board->shotsCounter->count);
        add(static_cast<std::int64_t>(LayerBubbleBoard::rands.size()));
        board->removeFromParent();
        step(1);
        resetPlayStatics();
        return digest;
    }
};

TEST_F(Determinism, AReplayOfTheSameTouchesGivesTheSameField)
{
    const std::vector<engine::Vec2> touches = {
        {-250.0f, 300.0f}, {-120.0f, 300.0f}, {-20.0f, 300.0f}, {60.0f, 300.0f},   {150.0f, 300.0f},
        {280.0f, 300.0f},  {-330.0f, 200.0f}, {330.0f, 220.0f}, {5.0f, 300.0f},    {-60.0f, 300.0f},
        {100.0f, 300.0f},  {-200.0f, 250.0f},
    };
    const std::uint64_t first = play(touches);
    const std::uint64_t second = play(touches);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, 13950140912249887420ull) << "the digest of this replay";
}

} // namespace
