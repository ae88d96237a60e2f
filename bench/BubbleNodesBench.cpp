#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "board/nodes/NodeBubbleColored.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "level_data/LevelData.h"

namespace {

constexpr int kColumns = 12;
constexpr int kRows = 100;
constexpr int kCells = kColumns * kRows; // 1,200

// A field of coloured bubbles as a large level lays them out: most plain, some with a second
// colour, ice, a coat, dirt, a gem, elves, a lantern, a rope or a vine chain.
struct Field {
    engine::Scene* scene = nullptr;
    std::vector<NodeBubbleColored*> cells;

    Field()
    {
        bench::useShippedResources();
        LevelData::setCurrentLevel(120);
        std::srand(3);
        scene = bench::freshScene();
        engine::Node* holder = engine::Node::create();
        scene->addChild(holder);
        NodeBubble::nodeTopRoot = holder;
        cells.reserve(kCells);
        for (int i = 0; i < kCells; ++i) {
            NodeBubbleColored* cell = NodeBubbleColored::create(1 + i % 8);
            cell->column = i % kColumns;
            cell->row = i / kColumns;
            if (i % 11 == 0) {
                cell->secondColor = 1 + (i / 11) % 8;
            }
            cell->setLayer(BubbleLayer::Ice, i % 7 == 0);
            cell->setLayer(BubbleLayer::Coat, i % 13 == 0);
            cell->setLayer(BubbleLayer::Gem, i % 29 == 0);
            cell->setLayer(BubbleLayer::Elves, i % 31 == 0);
            cell->dirt = i % 17 == 0;
            cell->lantern = i % 23 == 0;
            cell->ropeState = i % 19 == 0 ? 1 : -1;
            cell->vineDirection = i % 37 == 0 ? 210 + i % 13 : -1;
            holder->addChild(cell);
            cell->refresh();
            cells.push_back(cell);
        }
    }
    ~Field()
    {
        NodeBubble::nodeTopRoot = nullptr;
        engine::Director::getInstance()->reset();
        engine::AudioEngine::getInstance()->clear();
    }
};

// The board redraws the whole field after a move: nothing changed for most cells.
void BM_RefreshField(benchmark::State& state)
{
    Field field;
    for (auto _ : state) {
        for (NodeBubbleColored* cell : field.cells) {
            cell->refresh();
        }
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_RefreshField)->Unit(benchmark::kMillisecond);

// A move that melts and freezes a tenth of the field: looks and their removal effects.
void BM_RefreshFieldWithChanges(benchmark::State& state)
{
    Field field;
    bool frozen = false;
    for (auto _ : state) {
        frozen = !frozen;
        for (int i = 0; i < kCells; i += 10) {
            field.cells[static_cast<std::size_t>(i)]->setLayer(BubbleLayer::Ice, frozen);
        }
        for (NodeBubbleColored* cell : field.cells) {
            cell->refresh();
        }
        state.PauseTiming();
        engine::AudioEngine::getInstance()->clear();
        engine::Director::getInstance()->mainLoop(1.0f); // the removal effects go
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_RefreshFieldWithChanges)->Unit(benchmark::kMillisecond);

// The match and flood-fill questions of one shot over the whole field: every cell's colour, its
// answer for every shootable colour, and whether it shares a colour with its right and lower
// neighbours.
void BM_ColourQueries(benchmark::State& state)
{
    Field field;
    for (auto _ : state) {
        int answers = 0;
        for (int i = 0; i < kCells; ++i) {
            const NodeBubbleColored* cell = field.cells[static_cast<std::size_t>(i)];
            answers += cell->matchColor();
            for (int color = 1; color <= 8; ++color) {
                answers += cell->matchesColor(color, i % 2 == 0, i % 3 == 0) ? 1 : 0;
            }
            if (i + 1 < kCells) {
                answers += cell->copyColorFrom(field.cells[static_cast<std::size_t>(i + 1)], false) ? 1 : 0;
            }
            if (i + kColumns < kCells) {
                answers += cell->copyColorFrom(field.cells[static_cast<std::size_t>(i + kColumns)], true) ? 1 : 0;
            }
            answers += cell->canBeRandomTarget() ? 1 : 0;
            answers += cell->isBlocked() ? 1 : 0;
        }
        benchmark::DoNotOptimize(answers);
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_ColourQueries)->Unit(benchmark::kMicrosecond);

} // namespace
