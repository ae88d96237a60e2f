#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdlib>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/base/Clock.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/MagicPairIcon.h"
#include "events/minigames/ShellRules.h"
#include "events/minigames/TicketPath.h"

namespace {

using bench::kBenchTime;
using bench::kFrame;
using bench::kFramesPerSecond;

// What the held tickets pay for, as the home icon and the level-won panel ask every second: whole
// rounds of the eight costs are counted at once, so the count of tickets does not matter.
void BM_TicketProgress(benchmark::State& state)
{
    const int tickets = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ticket_path::ticketProgress(tickets, 3));
    }
}
BENCHMARK(BM_TicketProgress)->Arg(100)->Arg(1000000)->Arg(2000000000);

// The same walk one station at a time, as it would run without counting whole rounds: the
// baseline the figure above stands beside.
void BM_TicketProgressOneByOne(benchmark::State& state)
{
    static constexpr int kCosts[] = {30, 32, 34, 36, 36, 38, 38, 38};
    const int tickets = static_cast<int>(state.range(0));
    for (auto _ : state) {
        int left = tickets;
        int levels = 0;
        for (int s = 2;; s = (s + 1) % 8) {
            if (left < kCosts[s]) {
                break;
            }
            left -= kCosts[s];
            ++levels;
        }
        benchmark::DoNotOptimize(levels);
    }
}
BENCHMARK(BM_TicketProgressOneByOne)->Arg(100)->Arg(1000000)->Arg(2000000000);

// One pick's draws: the four contents and the ghost.
void BM_ShellPickDraws(benchmark::State& state)
{
    std::srand(7);
    const ClockRead clock = [] { return 123456; };
    for (auto _ : state) {
        shell_rules::Contents contents = shell_rules::drawContents(libraryRandom, clock);
        const shell_rules::Ghost ghost = shell_rules::placeGhost(1, 12, 5, libraryRandom, clock);
        contents[static_cast<std::size_t>(ghost.shell)] = shell_rules::kGhost;
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(BM_ShellPickDraws);

// One second of the home map with the magic pair icon on it: sixty frames and its once-a-second
// refresh of countdown and badge, with a large ticket count.
void BM_HomeMapSecondMagicPairIcon(benchmark::State& state)
{
    bench::useShippedResources();
    engine::UserDefault::getInstance()->clear();
    engine::Clock::setFixed(kBenchTime);
    LayerMagicPair::endTime = -1;
    engine::Scene* scene = bench::freshScene();
    LayerMagicPair::endTime = gameClockSeconds() + LayerMagicPair::kRunSeconds;
    setSavedInt("magicpair_run_ticket", 1000000);
    engine::Node* layout = engine::CSLoader::createNode("layouts/minigames/magic_pair_icon.csb");
    scene->addChild(layout);
    MagicPairIcon::create()->attachToLayout(layout, scene);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        engine::Clock::advance(1.0);
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            director->mainLoop(kFrame);
        }
    }
    director->reset();
    LayerMagicPair::endTime = -1;
    engine::Clock::useSystemClock();
}
BENCHMARK(BM_HomeMapSecondMagicPairIcon)->Unit(benchmark::kMicrosecond);

} // namespace
