// The walker's and the top movers' searches on the largest field (12 columns, 100 rows: 1,200
// cells) left open everywhere, where a search that recursed would try the most ways: the reach and
// way of one move end, a way that does not exist (every cell looked at), and a top mover's way to
// its own cell at the far corner of the top row.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "board/BoardGrid.h"
#include "board/FieldSearches.h"

namespace {

constexpr int kColumns = 12;
constexpr int kRows = 100;

// The open field; `topGap` is the one free cell of the top row (-1: the top row full, 12: all free).
BoardGrid openField(int topGap)
{
    BoardGrid grid;
    grid.setUp({kColumns, kRows, 0, BoardGrid::kPathMode, {720.0f, 1280.0f}, false});
    for (int column = 0; column < kColumns; ++column) {
        if (topGap != kColumns && column != topGap) {
            grid.setFacts(grid.indexOf({column, 0}), BoardCell::plain(1));
        }
    }
    grid.usedRows = grid.countUsedRows();
    return grid;
}

void openEmptyCells(BoardGrid& grid)
{
    for (int index = 0; index < grid.cellCount(); ++index) {
        grid.setVisitState(index, grid.at(index).isEmpty() && grid.isValidCell(grid.cellOf(index)) ? 1 : 0);
    }
}

// One move end of the walker standing in the bottom corner: its reach from the bottom row, then
// its way to the highest cell, the top row's one gap at the far side.
void BM_WalkerMoveEndOpenField(benchmark::State& state)
{
    BoardGrid grid = openField(kColumns - 2);
    std::size_t length = 0;
    for (auto _ : state) {
        grid.fillVisitState(-1);
        const PlateIdx from{0, kRows - 1};
        for (int column = 0; column < kColumns; ++column) {
            if (grid.isValidCell({column, kRows - 1})) {
                grid.setVisitState(grid.indexOf({column, kRows - 1}), 1);
            }
        }
        PlateIdx parking{5, grid.usedRows};
        for (int column = 0; column < kColumns; ++column) {
            if (grid.isValidCell({column, kRows - 1})) {
                FieldSearches::spreadParkableReach(grid, {column, kRows - 1}, parking);
            }
        }
        length = FieldSearches::findWalkPath(grid, from, parking).size();
        benchmark::DoNotOptimize(length);
    }
    state.counters["cells"] = static_cast<double>(length);
}
BENCHMARK(BM_WalkerMoveEndOpenField)->Unit(benchmark::kMicrosecond);

// The top row full: no way up, and the search looks at every open cell once.
void BM_WalkPathNoWayOpenField(benchmark::State& state)
{
    BoardGrid grid = openField(-1);
    openEmptyCells(grid);
    std::size_t length = 0;
    for (auto _ : state) {
        length = FieldSearches::findWalkPath(grid, {0, kRows - 1}, {-1, -1}).size();
        benchmark::DoNotOptimize(length);
    }
    state.counters["cells"] = static_cast<double>(length);
}
BENCHMARK(BM_WalkPathNoWayOpenField)->Unit(benchmark::kMicrosecond);

// A top mover in the bottom corner flying to the opposite corner of an open top row: the top row
// does not end its way.
void BM_TopMoverWayOpenField(benchmark::State& state)
{
    BoardGrid grid = openField(kColumns);
    openEmptyCells(grid);
    std::size_t length = 0;
    for (auto _ : state) {
        length = FieldSearches::findWalkPath(grid, {0, kRows - 1}, {kColumns - 1, 0}, false).size();
        benchmark::DoNotOptimize(length);
    }
    state.counters["cells"] = static_cast<double>(length);
}
BENCHMARK(BM_TopMoverWayOpenField)->Unit(benchmark::kMicrosecond);

} // namespace
