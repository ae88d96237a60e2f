#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "level_data/LevelData.h"
#include "merge/MergeBoard.h"
#include "merge/MergeBoardItem.h"
#include "merge/MergeBoardModel.h"

namespace {

// A board in the middle of a season: the new board's 35 items, a bubble copy and two items a
// build stage asks for (their check marks are looked up on every refresh).
MergeBoard* busyBoard(engine::Scene* scene)
{
    engine::UserDefault::getInstance()->clear();
    engine::Clock::setFixed(bench::kBenchTime);
    LevelData::setCurrentLevel(200);
    std::srand(1);
    MergeBoard* board = MergeBoard::create();
    scene->addChild(board);
    board->addItem(kMergeFood, 5);
    board->addItem(kMergeCoconut, 6);
    board->addBubbleCopy(kMergeShell, 6);
    board->saveBoard();
    return board;
}

// What every change of the board costs: the saved board written, the owned items and the merge
// hints rebuilt; then the board read back as it is when the merge layer opens.
void BM_MergeBoardSaveAndLoad(benchmark::State& state)
{
    bench::useShippedResources();
    engine::Scene* scene = bench::freshScene();
    MergeBoard* board = busyBoard(scene);
    for (auto _ : state) {
        board->saveBoard();
        benchmark::DoNotOptimize(board->loadBoard());
    }
    engine::Clock::useSystemClock();
}
BENCHMARK(BM_MergeBoardSaveAndLoad)->Unit(benchmark::kMicrosecond);

// The rules of one drag that merges: the drop decided, the target levelled up, the source
// emptied, and the hints, the saved text and the owned items of the new board worked out.
void BM_MergeDragAndMergeRules(benchmark::State& state)
{
    MergeBoardModel model;
    std::srand(1);
    model.fillNewBoard();
    const MergeCell from{0, 8};
    const MergeCell to{4, 8};
    std::vector<MergeItemCount> owned;
    for (auto _ : state) {
        model.at(from).item = {kMergeFood, 4};
        model.at(to).item = {kMergeFood, 4};
        const MergeDrop drop = model.decideDrop(from, to);
        if (drop == MergeDrop::Merge && model.levelUp(to, 8)) {
            model.at(from).item = {};
        }
        const auto hints = model.mergeHints();
        const std::string text = model.savedText();
        owned.clear();
        model.appendOwnedItems(owned);
        benchmark::DoNotOptimize(hints.data());
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(owned.data());
    }
}
BENCHMARK(BM_MergeDragAndMergeRules)->Unit(benchmark::kMicrosecond);

} // namespace
