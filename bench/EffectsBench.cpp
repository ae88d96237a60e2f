// The special cells' work on the largest field (12 columns, 100 rows) with every kind of cell on
// it, one cell in 20 special (each kind about once) or one in 5: the checks of one landing, the end-of-turn spreading, the rotators' turn and the hoppers'
// search for a landing cell. Each of them changes the field, so every run starts on a field built
// afresh and drawn once (outside the timing).

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "BoardBenchSupport.h"

#include <vector>

#include "board/BossRoutes.h"
#include "board/EventTickets.h"
#include "board/FieldSearches.h"
#include "board/LayerBubbleBoard.h"
#include "board/MoverRules.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "level_data/BubbleConfigData.h"
#include "level_data/LevelData.h"

namespace {

constexpr int kLargestLevel = 850;
constexpr int kIterations = 60;

// The kinds that stand in one cell (objects, the boss and the pivot span several and are left out).
const std::vector<int>& cellKinds()
{
    static const std::vector<int> kinds = [] {
        std::vector<int> list;
        for (int kind = BubbleKind2; kind < kBubbleTypeCount; ++kind) {
            switch (kind) {
            case BubbleSalesgirlRpcKill:
            case BubbleCoreSurround:
            case BubbleBoss:
            case BubbleRotationCenter:
                break;
            default:
                list.push_back(kind);
            }
        }
        return list;
    }();
    return kinds;
}

// The largest level's play layer with a special cell in every `every`-th cell, kinds in turn; the
// kinds the factory makes from a kind number alone.
LayerBubbleBoard* everyKindBoard(engine::Scene* scene, int every)
{
    LayerBubbleBoard::rands.assign(8192, 12345);
    LayerBubbleBoard* board = LayerBubbleBoard::create();
    scene->addChild(board);
    std::size_t next = 0;
    for (int index = 0; index < board->field.cellCount(); index += every) {
        const PlateIdx cell = board->field.cellOf(index);
        if (!board->field.isValidCell(cell)) {
            continue;
        }
        BubbleConfigData config;
        config.x = cell.column;
        config.y = cell.row;
        config.type = cellKinds()[next++ % cellKinds().size()];
        config.colour = 1 + index % 5;
        NodeBubble* node = NodeBubble::createFromConfig(config);
        if (node == nullptr) {
            continue;
        }
        board->boardRoot->addChild(node);
        board->placeBubble(cell, node, true);
    }
    board->usedRows = board->field.countUsedRows();
    board->field.scanKinds();
    return board;
}

void readLargestLevel()
{
    bench::useShippedResources();
    LevelData::setCurrentLevel(kLargestLevel);
    LevelData::chooseLevelSource();
    LevelData::readKeywordFormatLevel(kLargestLevel);
}

template <typename Work, typename Prepare>
void onFreshFields(benchmark::State& state, Work work, Prepare prepare)
{
    readLargestLevel();
    engine::Scene* scene = bench::freshScene();
    bench::onFreshBoards(
        state,
        [&] {
            LayerBubbleBoard* board = everyKindBoard(scene, static_cast<int>(state.range(0)));
            prepare(board);
            // A frame drawn first, as the game draws one before any turn's work.
            engine::Director::getInstance()->mainLoop(bench::kFrame);
            return board;
        },
        work);
}

template <typename Work>
void onFreshFields(benchmark::State& state, Work work)
{
    onFreshFields(state, work, [](LayerBubbleBoard*) {});
}

// A plain ball lands below the middle of the field's lowest row: what it sets off beside it, and
// the countdowns, cannons and cauldrons every landing checks.
void BM_LandingChecksEveryKind(benchmark::State& state)
{
    onFreshFields(
        state,
        [](LayerBubbleBoard* board) {
            const PlateIdx landing{5, board->usedRows - 1};
            int result = board->touchNeighbours(board->nodeAt(landing), landing, true);
            result += board->tickCountdownBubbles() ? 1 : 0;
            result += board->fireCannons() ? 1 : 0;
            result += board->pourCauldrons() ? 1 : 0;
            benchmark::DoNotOptimize(result);
        },
        [](LayerBubbleBoard* board) {
            const PlateIdx landing{5, board->usedRows};
            NodeBubble* ball = NodeBubbleColored::create(1);
            board->boardRoot->addChild(ball);
            board->placeBubble(landing, ball, true);
            board->usedRows = board->field.countUsedRows();
        });
}
BENCHMARK(BM_LandingChecksEveryKind)->Arg(100000)->Arg(20)->Arg(5)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

void BM_EndOfTurnSpreadingEveryKind(benchmark::State& state)
{
    onFreshFields(state, [](LayerBubbleBoard* board) {
        board->checkSpreadingBubbles();
        benchmark::DoNotOptimize(board->changedCells.data());
    });
}
BENCHMARK(BM_EndOfTurnSpreadingEveryKind)->Arg(100000)->Arg(20)->Arg(5)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

void BM_RotatorsTurnEveryKind(benchmark::State& state)
{
    onFreshFields(state, [](LayerBubbleBoard* board) { benchmark::DoNotOptimize(board->turnRotators()); });
}
BENCHMARK(BM_RotatorsTurnEveryKind)->Arg(100000)->Arg(20)->Arg(5)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

// One hopper's search: the shooter's reach marked, then the cells beside its colour.
// What hangs is known from the turn's drop.
void BM_HopperCandidateSearch(benchmark::State& state)
{
    onFreshFields(
        state,
        [](LayerBubbleBoard* board) {
            board->markReachableCells();
            const std::vector<PlateIdx> candidates =
                MoverRules::hopperCandidates(board->field, 3, {1, 2, 3, 4, 5}, board->parkingCell);
            benchmark::DoNotOptimize(candidates.data());
        },
        [](LayerBubbleBoard* board) { board->markConnectedToTop(); });
}
BENCHMARK(BM_HopperCandidateSearch)->Arg(100000)->Arg(20)->Arg(5)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

// The candidate search alone, the shooter's reach marked beforehand: beside a colour the field
// holds (the drop's support states known), and the worst case, nothing hanging at all, where every
// colour is looked for to the top row.
void hopperCandidatesOnly(benchmark::State& state, bool hanging)
{
    onFreshFields(
        state,
        [](LayerBubbleBoard* board) {
            const std::vector<PlateIdx> candidates =
                MoverRules::hopperCandidates(board->field, 3, {1, 2, 3, 4, 5}, board->parkingCell);
            benchmark::DoNotOptimize(candidates.data());
        },
        [hanging](LayerBubbleBoard* board) {
            if (hanging) {
                board->markConnectedToTop();
            } else {
                board->field.fillVisitState(-1);
            }
            board->markReachableCells();
        });
}
void BM_HopperCandidatesOnly(benchmark::State& state)
{
    hopperCandidatesOnly(state, true);
}
BENCHMARK(BM_HopperCandidatesOnly)->Arg(100000)->Arg(20)->Arg(5)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);
void BM_HopperCandidatesNothingHangs(benchmark::State& state)
{
    hopperCandidatesOnly(state, false);
}
BENCHMARK(BM_HopperCandidatesNothingHangs)->Arg(20)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

// Nothing done on the fresh field: what pausing the clock around the building costs each run, to
// be taken from the figures above.
void BM_EffectsFreshFieldOverhead(benchmark::State& state)
{
    onFreshFields(state, [](LayerBubbleBoard* board) { benchmark::DoNotOptimize(board); });
}
BENCHMARK(BM_EffectsFreshFieldOverhead)->Arg(20)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

// The four events' tickets placed into the field's model, every event running: picks from the pool
// until each has its five bubbles.
void BM_EventTicketPlacement(benchmark::State& state)
{
    readLargestLevel();
    engine::Scene* scene = bench::freshScene();
    const BoardGrid start = everyKindBoard(scene, static_cast<int>(state.range(0)))->field;
    std::uint32_t seed = 2026;
    auto draw = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) & 0x7fff);
    };
    std::size_t placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BoardGrid grid = start;
        state.ResumeTiming();
        placed = EventTickets::place(grid, {true, true, true, true}, draw).size();
        benchmark::DoNotOptimize(placed);
    }
    state.counters["tickets"] = static_cast<double>(placed);
    bench::freshScene();
    engine::AutoreleasePool::getInstance().clear();
}
BENCHMARK(BM_EventTicketPlacement)->Arg(20)->Unit(benchmark::kMicrosecond);

// The walker's way up a 12 x 100 field open everywhere but the top row, whose one gap lies at the
// far side: the search's worst case in an open area.
void BM_WalkPathOpenField(benchmark::State& state)
{
    BoardGrid grid;
    grid.setUp({12, 100, 0, 1, {720.0f, 1280.0f}, false});
    for (int column = 0; column < 12; ++column) {
        if (column != 11) {
            grid.setFacts(grid.indexOf({column, 0}), BoardCell::plain(1));
        }
    }
    for (int index = 0; index < grid.cellCount(); ++index) {
        grid.setVisitState(index, grid.at(index).isEmpty() && grid.isValidCell(grid.cellOf(index)) ? 1 : 0);
    }
    std::size_t length = 0;
    for (auto _ : state) {
        length = FieldSearches::findWalkPath(grid, {0, 99}, {-1, -1}).size();
        benchmark::DoNotOptimize(length);
    }
    state.counters["cells"] = static_cast<double>(length);
}
BENCHMARK(BM_WalkPathOpenField)->Unit(benchmark::kMicrosecond);

// One boss turn's look at its routes on the largest field: six routes of twenty points down the
// field, each with its gap at the far end.
void BM_BossRouteTurn(benchmark::State& state)
{
    BoardGrid grid;
    grid.setUp({12, 100, 0, 4, {720.0f, 1280.0f}, false});
    std::vector<std::vector<FieldPoint>> routes;
    for (int route = 0; route < 6; ++route) {
        std::vector<FieldPoint> points;
        for (int row = 0; row < 20; ++row) {
            const PlateIdx cell{route * 2, row};
            points.push_back({static_cast<float>(cell.column), static_cast<float>(cell.row)});
            if (row < 19) {
                grid.setFacts(grid.indexOf(cell), BoardCell::plain(1 + route % 5));
            }
        }
        routes.push_back(std::move(points));
    }
    int result = 0;
    for (auto _ : state) {
        result = BossRoutes::turn(grid, routes).result;
        benchmark::DoNotOptimize(result);
    }
    state.counters["gap"] = static_cast<double>(result);
}
BENCHMARK(BM_BossRouteTurn);

} // namespace
