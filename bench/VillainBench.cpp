// The villain's turn on the largest field: the search for the bubble it jumps to, and the rows far
// below it that go when it has climbed high.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "BoardBenchSupport.h"

#include "board/LayerBubbleBoard.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "level_data/LevelData.h"

namespace {

constexpr int kLargestLevel = 850;
constexpr int kIterations = 200;
constexpr int kVillainMode = 7;
constexpr int kMovesABoard = 50;

// The largest level's play layer, a villain with hit points standing low on the field.
LayerBubbleBoard* villainBoard(engine::Scene* scene)
{
    LayerBubbleBoard::rands.assign(8192, 12345);
    LayerBubbleBoard* board = LayerBubbleBoard::create();
    scene->addChild(board);
    engine::Director::getInstance()->mainLoop(bench::kFrame);
    LevelData::mode = kVillainMode;
    board->villainState.bossTarget = 5;
    board->villainState.bossAvgJumpRows = 3;
    board->villainCell = {5, board->usedRows - 1};
    return board;
}

template <typename Work>
void onVillainBoards(benchmark::State& state, Work work)
{
    bench::useShippedResources();
    LevelData::setCurrentLevel(kLargestLevel);
    engine::Scene* scene = bench::freshScene();
    // Each board starts from the level's own mode, as the villain's board before it was left in 7.
    bench::onFreshBoards(
        state,
        [scene] {
            LevelData::mode = 0;
            return villainBoard(scene);
        },
        work);
    LevelData::mode = 0;
}

// The move after a hit, from the lowest row of a full field: the row search and the jump's steps
// set up. A fresh board takes a run of moves back to back; "move" is the time of one.
void BM_VillainMove(benchmark::State& state)
{
    int moves = 0;
    onVillainBoards(state, [&moves](LayerBubbleBoard* board) {
        const PlateIdx start = board->villainCell;
        for (int move = 0; move < kMovesABoard; ++move) {
            board->villainCell = start;
            board->moveVillain(0.2f);
            benchmark::DoNotOptimize(board->villainCell);
        }
        moves += kMovesABoard;
    });
    state.counters["move"] = benchmark::Counter(moves, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VillainMove)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

// The villain high on the field: every row from six below it is marked and popped.
void BM_VillainRowsBelow(benchmark::State& state)
{
    onVillainBoards(state, [](LayerBubbleBoard* board) {
        board->villainCell = {5, 1};
        board->removeRowsBelowVillain();
        benchmark::DoNotOptimize(board->popBatches);
    });
}
BENCHMARK(BM_VillainRowsBelow)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

} // namespace
