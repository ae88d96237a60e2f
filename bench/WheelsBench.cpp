#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdlib>

#include "common/SavedSettings.h"
#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/wheels/GameJackpot.h"

namespace {

GameJackpot* runJackpotBoard()
{
    bench::useShippedResources();
    engine::UserDefault::getInstance()->clear();
    engine::Clock::setFixed(bench::kBenchTime);
    bench::freshScene();
    engine::Scene* scene = GameJackpot::createScene();
    engine::Director::getInstance()->replaceScene(scene);
    engine::Director::getInstance()->mainLoop(bench::kFrame);
    for (engine::Node* child : scene->getChildren()) {
        if (auto* board = dynamic_cast<GameJackpot*>(child)) {
            return board;
        }
    }
    return nullptr;
}

// Steps of the full board's world with the ball falling among the pegs: the moving and turning
// obstacles followed, the step, the ball's node moved, the contacts dispatched. The ball is put
// back at the top every kStepsPerFall steps (counted in the time: a position and a velocity);
// "perStep" is the time of one step.
void BM_JackpotPhysicsStep(benchmark::State& state)
{
    constexpr int kStepsPerFall = 30;
    GameJackpot* board = runJackpotBoard();
    engine::PhysicsBody* ball = board->ballBody();
    for (auto _ : state) {
        board->ball()->setPosition(40.0f, 20.0f);
        ball->setGravityEnable(true);
        ball->setVelocity(engine::Vec2(60.0f, -200.0f));
        for (int step = 0; step < kStepsPerFall; ++step) {
            board->world()->step();
        }
    }
    state.counters["perStep"] = benchmark::Counter(
        kStepsPerFall, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_JackpotPhysicsStep)->Unit(benchmark::kMicrosecond);

// A whole drop headless, frame by frame from the press to the outcome: every action, update and
// physics step of the board scene on the way.
void BM_JackpotDrop(benchmark::State& state)
{
    engine::Director* director = engine::Director::getInstance();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::srand(7);
        GameJackpot* board = runJackpotBoard();
        setSavedInt("dropFreeCount", 1);
        director->mainLoop(bench::kFrame);
        director->mainLoop(bench::kFrame);
        state.ResumeTiming();
        board->onDropButton(board->dropButton(), engine::ui::Widget::TouchEventType::ENDED);
        frames = 0;
        while (!board->isResolved() && (frames < 30 || board->isBusy()) && frames < 60 * 14) {
            director->mainLoop(bench::kFrame);
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_JackpotDrop)->Unit(benchmark::kMillisecond);

} // namespace
