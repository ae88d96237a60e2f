#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../tests/board/nodes/LevelCellsSupport.h"
#include "board/LayerBubbleBoard.h"
#include "engine/base/Ref.h"
#include "level_data/LevelData.h"

namespace {

using level_cells::Format;

struct Sample {
    Format format;
    std::function<void(int)> read;
    std::vector<int> levels;
};

std::size_t recordCount(Format format)
{
    switch (format) {
    case Format::Keyword:
        return LevelData::bubbles.size() * (LevelData::bubbles.empty() ? 0 : LevelData::bubbles.front().size());
    case Format::Line:
        return LevelData::bubbleDatas.size();
    case Format::Config:
        return LevelData::bubbleConfigDatas.size();
    }
    return 0;
}

// Reads the sample level of the format with the most cell records; it stays the level in play.
void readLargestSample(const Sample& sample)
{
    bench::useShippedResources();
    int largest = sample.levels.front();
    std::size_t most = 0;
    for (int level : sample.levels) {
        sample.read(level);
        if (recordCount(sample.format) > most) {
            most = recordCount(sample.format);
            largest = level;
        }
    }
    sample.read(largest);
}

// Every node of the level, made as the play layer makes them, and let go again as a frame ends.
void buildLevel(benchmark::State& state, const Sample& sample)
{
    readLargestSample(sample);
    // Pre-drawn numbers as the board holds them, so that the draws do not reseed the generator.
    const std::vector<int> pool(4096, 12345);
    std::size_t cells = 0;
    for (auto _ : state) {
        LayerBubbleBoard::rands = pool;
        level_cells::buildCells(sample.format, [&cells](NodeBubble* cell, int) {
            cells += cell != nullptr ? 1 : 0;
            benchmark::DoNotOptimize(cell);
        });
        engine::AutoreleasePool::getInstance().clear();
    }
    state.counters["cells"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsRate);
}

void BM_BuildKeywordLevelCells(benchmark::State& state)
{
    buildLevel(state, {Format::Keyword, LevelData::readKeywordFormatLevel, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
}
BENCHMARK(BM_BuildKeywordLevelCells)->Unit(benchmark::kMicrosecond);

void BM_BuildLineLevelCells(benchmark::State& state)
{
    buildLevel(state, {Format::Line, LevelData::readLineFormatLevel, {851, 852}});
}
BENCHMARK(BM_BuildLineLevelCells)->Unit(benchmark::kMicrosecond);

void BM_BuildXmlLevelCells(benchmark::State& state)
{
    buildLevel(state, {Format::Config, LevelData::readXmlLevel, {1, 2, 3, 2001, 2002}});
}
BENCHMARK(BM_BuildXmlLevelCells)->Unit(benchmark::kMicrosecond);

void BM_BuildJsonLevelCells(benchmark::State& state)
{
    buildLevel(state, {Format::Config, LevelData::readJsonLevel, {1}});
}
BENCHMARK(BM_BuildJsonLevelCells)->Unit(benchmark::kMicrosecond);

} // namespace
