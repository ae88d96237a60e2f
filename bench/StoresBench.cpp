#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdlib>
#include <string>

#include "engine/base/Clock.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "level_data/LevelData.h"
#include "stores/EventScheduler.h"
#include "stores/ItemCoins.h"
#include "stores/LayerLives.h"

namespace {

using bench::kBenchTime;
using bench::kFrame;
using bench::kFramesPerSecond;

// The rotation as the home map runs it on every return from a level: four events running, every
// other one on its cooldown, so all fifteen slots are tried and refused.
void BM_EventSchedulerRotation(benchmark::State& state)
{
    bench::useShippedResources();
    engine::UserDefault::getInstance()->clear();
    engine::Clock::setFixed(kBenchTime);
    LevelData::setCurrentLevel(500);
    EventScheduler::init();
    EventScheduler::init();
    for (auto _ : state) {
        EventScheduler::init();
        benchmark::DoNotOptimize(EventScheduler::actives.data());
    }
    engine::Clock::useSystemClock();
}
BENCHMARK(BM_EventSchedulerRotation)->Unit(benchmark::kMicrosecond);

// The first rotation of a save that reaches the event levels: four events start and save their
// state. Every run starts on a new saved game, the events' copies of their ends forgotten too:
// kept, they would report the events of the run before as running and nothing would start.
void BM_EventSchedulerFirstStarts(benchmark::State& state)
{
    bench::useShippedResources();
    engine::Clock::setFixed(kBenchTime);
    std::size_t started = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::UserDefault::getInstance()->clear();
        EventScheduler::forgetRunState();
        LevelData::setCurrentLevel(500);
        state.ResumeTiming();
        EventScheduler::init();
        started += EventScheduler::actives.size();
    }
    if (started != 4 * static_cast<std::size_t>(state.iterations())) {
        state.SkipWithError("a rotation did not start four events");
    }
    engine::Clock::useSystemClock();
}
BENCHMARK(BM_EventSchedulerFirstStarts)->Unit(benchmark::kMicrosecond);

// One second of the home map with the coin counter and the lives popup on screen: sixty frames,
// the popup's once-a-second refresh with a running regeneration clock, and one balance change.
void BM_HomeMapSecondCoinsAndLives(benchmark::State& state)
{
    bench::useShippedResources();
    engine::UserDefault::getInstance()->clear();
    engine::Clock::setFixed(kBenchTime);
    engine::Scene* scene = bench::freshScene();
    engine::Director* director = engine::Director::getInstance();
    engine::Node* counter = engine::CSLoader::createNode("layouts/widgets/coins.csb");
    scene->addChild(counter);
    ItemCoins::create()->attachToLayout(counter, scene);
    LayerLives::setLivesCount(3);
    scene->addChild(LayerLives::create());
    for (auto _ : state) {
        engine::Clock::advance(1.0);
        ItemCoins::addCoins(1);
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            director->mainLoop(kFrame);
        }
    }
    director->reset();
    engine::Clock::useSystemClock();
}
BENCHMARK(BM_HomeMapSecondCoinsAndLives)->Unit(benchmark::kMicrosecond);

} // namespace
