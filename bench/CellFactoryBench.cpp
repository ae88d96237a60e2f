#include <benchmark/benchmark.h>

#include "BenchLevels.h"
#include "BenchSupport.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/board/nodes/LevelCellsSupport.h"
#include "board/LayerBubbleBoard.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "level_data/LevelData.h"

namespace {

using level_cells::Format;

// Every node of a level of 1,200 cells (the largest fields the game has), made as the play layer
// makes them, then let go again as a frame ends. What the cells start (timelines, skeletons,
// schedules) is stopped outside the timing, so that no run finds the nodes of the runs before it
// still held by the scheduler and the action manager.
void buildLevel(benchmark::State& state, Format format, void (*read)(int level), int level)
{
    bench::useShippedResources();
    bench::installLevels();
    read(level);
    // Pre-drawn numbers as the board holds them, so that the draws do not reseed the generator.
    const std::vector<int> pool(4096, 12345);
    engine::Director* director = engine::Director::getInstance();
    std::size_t cells = 0;
    for (auto _ : state) {
        LayerBubbleBoard::rands = pool;
        level_cells::buildCells(format, [&cells](NodeBubble* cell, int) {
            cells += cell != nullptr ? 1 : 0;
            benchmark::DoNotOptimize(cell);
        });
        state.PauseTiming();
        for (int round = 0; round < 8 && engine::AutoreleasePool::getInstance().size() > 0; ++round) {
            director->getActionManager()->removeAllActions();
            director->getScheduler()->unscheduleAll();
            engine::AutoreleasePool::getInstance().clear();
        }
        state.ResumeTiming();
    }
    state.counters["cells"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsRate);
}

void BM_BuildKeywordLevelCells(benchmark::State& state)
{
    buildLevel(state, Format::Keyword, LevelData::readKeywordFormatLevel, bench::kKeywordLevel);
}
BENCHMARK(BM_BuildKeywordLevelCells)->Unit(benchmark::kMicrosecond);

void BM_BuildLineLevelCells(benchmark::State& state)
{
    buildLevel(state, Format::Line, LevelData::readLineFormatLevel, bench::kLineLevel);
}
BENCHMARK(BM_BuildLineLevelCells)->Unit(benchmark::kMicrosecond);

void BM_BuildXmlLevelCells(benchmark::State& state)
{
    buildLevel(state, Format::Config, LevelData::readXmlLevel, bench::kXmlLevel);
}
BENCHMARK(BM_BuildXmlLevelCells)->Unit(benchmark::kMicrosecond);

void BM_BuildJsonLevelCells(benchmark::State& state)
{
    buildLevel(state, Format::Config, LevelData::readJsonLevel, bench::kJsonLevel);
}
BENCHMARK(BM_BuildJsonLevelCells)->Unit(benchmark::kMicrosecond);

} // namespace
