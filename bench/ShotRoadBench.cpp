// The shot road's rules on a large field, logic only: the aim trace, the group flood with the
// support search and the drop, and one whole shot of a plain ball.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "board/AimTrace.h"
#include "board/BoardGrid.h"
#include "board/ColorFlood.h"
#include "board/SupportSearch.h"

#include "../tests/board/PlainAimTrace.h"

namespace {

constexpr int kColumns = 12;
constexpr int kRows = 100;

// A full field of 12 x 100 cells in five colours with a few holes, like the largest level.
BoardGrid largeField()
{
    BoardGrid grid;
    grid.setUp({kColumns, kRows, 0, 0, {720.0f, 1280.0f}, false});
    std::uint32_t seed = 850;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const bool slot = (row & 1) == 1 && column == kColumns - 1;
            if (slot || next() % 20 == 0) {
                continue;
            }
            grid.setFacts(grid.indexOf({column, row}), BoardCell::plain(1 + static_cast<int>(next() % 5)));
        }
    }
    grid.usedRows = grid.countUsedRows();
    grid.scanKinds();
    return grid;
}

// The shooter below a field whose rows in use lift it far above the screen: the ray crosses
// empty rows and bounces off the walls for the trace's whole length.
BoardGrid longTraceField()
{
    BoardGrid grid;
    grid.setUp({11, kRows, 0, 0, {720.0f, 1280.0f}, false});
    grid.usedRows = kRows;
    return grid;
}

const engine::Vec2 kOrigin{360.0f, 170.0f};

// The longest trace, 64.8 degrees from straight up, by the given way of tracing.
template <typename Trace>
void traceLongest(benchmark::State& state, Trace trace)
{
    const BoardGrid grid = longTraceField();
    AimConditions conditions;
    conditions.origin = kOrigin;
    AimResult result;
    const engine::Vec2 aim{213.0f, 100.0f};
    for (auto _ : state) {
        trace(grid, conditions, aim, result);
        benchmark::DoNotOptimize(result.landingCell);
    }
    state.counters["ranOut"] = result.ranOut ? 1 : 0;
    state.counters["points"] = static_cast<double>(result.shotPath.size());
}

void BM_AimTraceLongest(benchmark::State& state)
{
    traceLongest(state, AimTrace::trace);
}
BENCHMARK(BM_AimTraceLongest);

// The same trace done the plain way, every step mapped to its cell: the baseline of the one above.
void BM_AimTraceLongestPlainBaseline(benchmark::State& state)
{
    traceLongest(state, plain_trace::trace);
}
BENCHMARK(BM_AimTraceLongestPlainBaseline);

// A ball of colour 3 snapped into the middle of the field: its group marked and popped, and the
// cluster that hung from the group found and dropped.
void BM_FloodSupportAndDrop(benchmark::State& state)
{
    BoardGrid start = largeField();
    // Row 50 keeps only the group; rows 51 to 53 hang from it; the rows below are empty.
    for (int row = 50; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const bool group = row == 50 && column >= 4 && column <= 6;
            const bool cluster = row >= 51 && row <= 53 && column >= 4 && column <= 7;
            if (group) {
                start.setFacts(start.indexOf({column, row}), BoardCell::plain(3));
            } else if (cluster) {
                start.setFacts(start.indexOf({column, row}), BoardCell::plain(1 + (column + row) % 2));
            } else {
                start.setEmpty(start.indexOf({column, row}));
            }
        }
    }
    start.usedRows = start.countUsedRows();
    start.scanKinds();
    BoardGrid grid = start;
    ColorFlood flood;
    SupportSearch support;
    const PlateIdx landing{5, 50};
    std::size_t dropped = 0;
    std::size_t group = 0;
    std::vector<int> changed;
    changed.reserve(static_cast<std::size_t>(start.cellCount()));
    for (auto _ : state) {
        group = static_cast<std::size_t>(flood.collectColorGroup(grid, landing, 3, 3, 0, false));
        changed.assign(flood.collected().begin(), flood.collected().end());
        for (int index : flood.collected()) {
            grid.setEmpty(index);
        }
        support.markConnectedToTop(grid);
        const std::vector<int>& falling = support.fallingCells(grid);
        dropped = falling.size();
        for (int index : falling) {
            grid.setEmpty(index);
            changed.push_back(index);
        }
        grid.clearMarks();
        benchmark::DoNotOptimize(dropped);
        // Back to the field before the shot, cell by cell (counted in the time).
        for (int index : changed) {
            grid.setFacts(index, start.at(index));
        }
    }
    state.counters["group"] = static_cast<double>(group);
    state.counters["dropped"] = static_cast<double>(dropped);
}
BENCHMARK(BM_FloodSupportAndDrop);

// One plain shot as the play layer runs it on the model: the trace at release, the ball into its
// cell, the group flood, the pops, the support search and the drop, the board's scan.
void BM_WholePlainShot(benchmark::State& state)
{
    const BoardGrid start = largeField();
    BoardGrid grid = start;
    AimConditions conditions;
    conditions.origin = kOrigin;
    AimResult aim;
    ColorFlood flood;
    SupportSearch support;
    for (auto _ : state) {
        state.PauseTiming();
        grid = start;
        // A shootable field: the lower rows cleared, so the ray reaches the bubbles.
        for (int row = 60; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                grid.setEmpty(grid.indexOf({column, row}));
            }
        }
        grid.usedRows = grid.countUsedRows();
        grid.scanKinds();
        state.ResumeTiming();
        AimTrace::trace(grid, conditions, {40.0f, 300.0f}, aim);
        if (grid.isValidCell(aim.landingCell)) {
            const int landed = grid.indexOf(aim.landingCell);
            const int colour = 1 + landed % 5;
            grid.setFacts(landed, BoardCell::plain(colour));
            grid.mark(landed, -1.0f, 0);
            if (flood.collectColorGroup(grid, aim.landingCell, colour, 3, 0, false) >= 3) {
                for (int index : flood.collected()) {
                    grid.setEmpty(index);
                }
            }
            grid.clearMarks();
            support.markConnectedToTop(grid);
            for (int index : support.fallingCells(grid)) {
                grid.setEmpty(index);
            }
        }
        grid.usedRows = grid.countUsedRows();
        grid.scanKinds();
        benchmark::DoNotOptimize(grid.usedRows);
    }
}
BENCHMARK(BM_WholePlainShot);

} // namespace
