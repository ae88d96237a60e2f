// A level played in the play scene is a function of its start (seed, random pool, clocks, saved
// game) and its touches. The base scene under it tops up the pool with numbers drawn after
// seeding the C generator with the processor clock, which a replay sets frame by frame.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "board/nodes/NodeBubble.h"
#include "engine/base/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/Widget.h"
#include "level_data/LevelData.h"
#include "level_flow/LevelFlowTestSupport.h"
#include "level_flow/ScenePlay.h"
#include "store/SceneBase.h"

namespace {

class PlaySceneReplay : public level_flow_test::LevelFlowTest {
protected:
    void TearDown() override
    {
        SceneBase::elapsedFrameTime = 0.0f;
        LevelFlowTest::TearDown();
    }

    // One frame as the desktop host's replay steps it: the processor clock moves a frame's time.
    void replayFrame()
    {
        ++_frames;
        engine::Clock::setProcessorTime(_processorStart + static_cast<std::clock_t>(_frames) * (CLOCKS_PER_SEC / 60));
        step();
        engine::Clock::advance(1.0 / 60.0);
    }
    bool replayUntilPlayable(const LayerBubbleBoard* board, int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            replayFrame();
            if (!board->touchBlocker->isEnabled()) {
                return true;
            }
        }
        return false;
    }

    // Plays level 1 in a play scene from one start with the aims (from the shooter) and returns
    // the digest of the pool and the field it leaves. The processor clock starts at
    // `processorStart` ticks.
    std::uint64_t play(const std::vector<engine::Vec2>& aims, std::clock_t processorStart = 0)
    {
        resetStatics();
        saved()->clear();
        _frames = 0;
        _processorStart = processorStart;
        SceneBase::elapsedFrameTime = 0.0f;
        engine::Clock::setFixed(1767225600);
        std::srand(7);
        // Fewer numbers than the base scene keeps, so that it tops the pool up as the level plays.
        std::uint32_t seed = 2024;
        for (int i = 0; i < 40; ++i) {
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
        LevelData::setCurrentLevel(1);
        auto* scene = dynamic_cast<ScenePlay*>(ScenePlay::createScene());
        engine::Director::getInstance()->replaceScene(scene);
        replayFrame();
        const LayerBubbleBoard* board = scene->playLayer();
        EXPECT_TRUE(replayUntilPlayable(board, 600));
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        for (const engine::Vec2& aim : aims) {
            const engine::Vec2 at = LayerBubbleBoard::bottomBubblePoses[0] + aim;
            touches->injectTouchBegan(1, at.x, at.y);
            touches->injectTouchEnded(1, at.x, at.y);
            EXPECT_TRUE(replayUntilPlayable(board, 1200)) << "the shot ends and touches come back";
        }
        std::uint64_t digest = 1469598103934665603ull;
        auto add = [&digest](std::int64_t value) {
            for (int byte = 0; byte < 8; ++byte) {
                digest = (digest ^ static_cast<std::uint64_t>((value >> (8 * byte)) & 0xff)) * 1099511628211ull;
            }
        };
        for (int value : LayerBubbleBoard::rands) {
            add(value);
        }
        add(board->rowCount);
        add(board->columnCount);
        for (const auto& row : board->grid) {
            for (const NodeBubble* node : row) {
                add(node != nullptr ? node->type : -1);
                add(node != nullptr ? node->color : -1);
            }
        }
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        replayFrame();
        return digest;
    }

    int _frames = 0;
    std::clock_t _processorStart = 0;
};

TEST_F(PlaySceneReplay, TwoPlaysWithTheSameTouchesAndClocksLeaveTheSamePoolAndField)
{
    const std::vector<engine::Vec2> aims = {
        {-250.0f, 300.0f}, {-20.0f, 300.0f}, {150.0f, 300.0f}, {-330.0f, 200.0f}, {330.0f, 220.0f}, {60.0f, 300.0f},
    };
    const std::uint64_t first = play(aims);
    const std::uint64_t second = play(aims);
    EXPECT_EQ(first, second);
    // The numbers the base scene adds do reach the field: another processor clock, another play.
    EXPECT_NE(play(aims, 1000), first);
}

} // namespace
