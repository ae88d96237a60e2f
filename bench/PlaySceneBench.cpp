// Pressing Play on the largest levels of the keyword, line and XML formats (850, 851, 2001), as the
// level-start popup does it: the play scene made from the shipped level file (the level read, the
// field and the screen built) and faded in, on a director that has just shown another scene, so
// that no picture of the play scene is loaded yet. Nothing is drawn: the host draws a frame's draw
// list after the frame, and that is not part of these.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "board/LayerBubbleBoard.h"
#include "engine/base/Clock.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "level_data/LevelData.h"
#include "level_flow/ScenePlay.h"

namespace {

constexpr float kFadeSeconds = 0.6f;
constexpr int kFramesAfterPress = 60;

using Clock = std::chrono::steady_clock;

double millisecondsSince(const Clock::time_point& start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void showAnotherScene(int level)
{
    bench::useShippedResources();
    engine::Clock::setFixed(bench::kBenchTime);
    bench::freshScene();
    engine::Director::getInstance()->mainLoop(bench::kFrame);
    LevelData::setCurrentLevel(level);
    LayerBubbleBoard::rands.assign(500, 12345);
}

void pressPlay()
{
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(engine::TransitionFade::create(kFadeSeconds, ScenePlay::createScene()));
    director->mainLoop(bench::kFrame);
}

void takeDown()
{
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance().clear();
}

// The frame of the press: the scene made, the fade started and the frame run. "coldMs" is the
// level's first press in the process (for the first level pressed, before any of the play scene's
// layouts was read).
void BM_PressPlay(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    static std::map<int, double> firstPresses;
    double& cold = firstPresses.emplace(level, -1.0).first->second;
    for (auto _ : state) {
        state.PauseTiming();
        showAnotherScene(level);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        pressPlay();
        if (cold < 0.0) {
            cold = millisecondsSince(start);
        }
        state.PauseTiming();
        takeDown();
        state.ResumeTiming();
    }
    state.counters["coldMs"] = cold;
}
BENCHMARK(BM_PressPlay)->Arg(850)->Arg(851)->Arg(2001)->Unit(benchmark::kMillisecond);

// The second after the press: the fade and the field's slide-in, frame by frame. "longestMs" is
// the longest of those frames.
void BM_PlaySceneFirstSecond(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    engine::Director* director = engine::Director::getInstance();
    double longest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        showAnotherScene(level);
        pressPlay();
        state.ResumeTiming();
        for (int frame = 0; frame < kFramesAfterPress; ++frame) {
            const Clock::time_point start = Clock::now();
            director->mainLoop(bench::kFrame);
            longest = std::max(longest, millisecondsSince(start));
        }
        state.PauseTiming();
        takeDown();
        state.ResumeTiming();
    }
    state.counters["longestMs"] = longest;
}
BENCHMARK(BM_PlaySceneFirstSecond)->Arg(850)->Arg(851)->Arg(2001)->Unit(benchmark::kMillisecond);

} // namespace
