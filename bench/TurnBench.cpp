// The turn between two shots on a large field, logic only: the shooter's help search (beside the
// plain search), the board scan with its win check, and the model's work of one move end.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "board/BestShot.h"
#include "board/BoardGrid.h"
#include "board/BoardScan.h"
#include "board/ShooterColors.h"
#include "board/ShotReach.h"

#include "../tests/board/PlainBoard.h"
#include "../tests/board/ShotFields.h"

namespace {

constexpr int kColumns = 12;
constexpr int kRows = 100;
const engine::Vec2 kOrigin{360.0f, 170.0f};
constexpr std::uint32_t kFieldSeed = 850;

// 12 x 100 cells in five colours with a few holes and nets; the lowest rows are shot free, so
// the help search's rays reach the field.
BoardGrid playedField()
{
    BoardGrid grid;
    grid.setUp({kColumns, kRows, 0, 0, {720.0f, 1280.0f}, false});
    std::uint32_t seed = 850;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int row = 0; row < kRows - 6; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const bool slot = (row & 1) == 1 && column == kColumns - 1;
            const unsigned roll = next() % 40;
            if (slot || roll == 0 || (row >= kRows - 12 && roll < 12)) {
                continue;
            }
            BoardCell cell = BoardCell::plain(1 + static_cast<int>(next() % 5));
            if (roll == 1) {
                cell.flags |= BoardCell::Net;
            }
            grid.setFacts(grid.indexOf({column, row}), cell);
        }
    }
    grid.usedRows = grid.countUsedRows();
    grid.scanKinds();
    return grid;
}

// The shooter's help on full fields of 10, 11 and 12 columns with a few nets, beside the same
// search done the plain way: every ray of the fan stepped and mapped, every bubble it hits flooded
// and the support searched for it.
void BM_FindBestShot(benchmark::State& state)
{
    BoardGrid grid = shot_fields::nettedField(static_cast<int>(state.range(0)), kFieldSeed);
    BestShot search;
    std::vector<int> colours;
    for (auto _ : state) {
        colours = search.find(grid, kOrigin, false);
        benchmark::DoNotOptimize(colours.data());
    }
    state.counters["colours"] = static_cast<double>(colours.size());
    state.counters["touchable"] = static_cast<double>(ShotReach::findHittableBubbles(grid, kOrigin, false).size());
    grid.clearMarks();
}
BENCHMARK(BM_FindBestShot)->Arg(10)->Arg(11)->Arg(12);

void BM_FindBestShotPlainBaseline(benchmark::State& state)
{
    plain_board::Field field = plain_board::Field::of(shot_fields::nettedField(static_cast<int>(state.range(0)), kFieldSeed));
    plain_board::Scratch scratch;
    std::vector<int> colours;
    for (auto _ : state) {
        colours = plain_board::findBestShot(field, kOrigin, false, scratch);
        benchmark::DoNotOptimize(colours.data());
    }
    state.counters["colours"] = static_cast<double>(colours.size());
}
BENCHMARK(BM_FindBestShotPlainBaseline)->Arg(10)->Arg(11)->Arg(12);

void BM_HittableBubbles(benchmark::State& state)
{
    BoardGrid grid = playedField();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ShotReach::findHittableBubbles(grid, kOrigin, false).size());
    }
    grid.clearMarks();
}
BENCHMARK(BM_HittableBubbles);

// The scan after a shot with the clearing modes' win check.
void BM_BoardScanAndWinCheck(benchmark::State& state)
{
    BoardGrid grid = playedField();
    BoardScanResult scan;
    bool won = false;
    for (auto _ : state) {
        BoardScan::scan(grid, scan);
        won = BoardScan::clearingModeWon(scan, {0, 10, false});
        benchmark::DoNotOptimize(won);
    }
    state.counters["colours"] = scan.colors.size();
}
BENCHMARK(BM_BoardScanAndWinCheck);

// The model's work of one move end without the help roll: the marks of the shot undone, the rows
// in use counted again, the scan with its win check, and the next ball's colour.
void BM_MoveEndModel(benchmark::State& state)
{
    BoardGrid grid = playedField();
    BoardScanResult scan;
    std::deque<BubbleColors> order;
    std::uint32_t seed = 3;
    auto draw = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>(seed >> 1);
    };
    int colour = 0;
    for (auto _ : state) {
        grid.mark(grid.indexOf({3, kRows - 20}), 0.0f, 0);
        grid.clearMarks();
        grid.usedRows = grid.countUsedRows();
        BoardScan::scan(grid, scan);
        benchmark::DoNotOptimize(BoardScan::clearingModeWon(scan, {0, 10, false}));
        colour = ShooterColors::pickBallColor(order, scan.colors, 0, draw, [] { return std::vector<int>{}; });
        benchmark::DoNotOptimize(colour);
    }
}
BENCHMARK(BM_MoveEndModel);

} // namespace
