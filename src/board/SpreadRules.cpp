/*
 * Picks cells by reading the grid and changes nothing in it: the caller applies the effect. The
 * order of each result matters as much as its content, since it comes from the scan order, the
 * caller's draws, or a sort. Randomness enters only through the start index and the draw function
 * passed in.
 */
#include "board/SpreadRules.h"

#include <algorithm>

#include "board/BoardGrid.h"

namespace {

constexpr float kPivotReach = 5.1f;
// With the slack, ring 1 takes distances between 0.766 and 1.1 pitches and ring 2 those between
// 1.632 and 2.1. The bands do not overlap, so a cell has at most one ring.
constexpr float kRingInner = 0.86602545f;
constexpr float kRingSlack = 0.1f;
constexpr int kCrystalFrom = -3;
constexpr int kCrystalTo = 2;
constexpr int kCrystalRings = 3;

} // namespace

int SpreadRules::jumpTarget(const BoardGrid& grid, const PlateIdx& cell, BoardCell::Flag moving, BoardCell::Flag left,
                            int start)
{
    const NeighbourCells around = grid.neighbourCells(cell);
    if (around.empty()) {
        return -1;
    }
    // Brings any start into the list's range: 8 with six neighbours begins at index 2. The empty
    // check above keeps the modulus from being zero.
    const int first = ((start % around.size()) + around.size()) % around.size();
    // The whole circle is tried without `left` cells first, so a later neighbour without that flag
    // wins over an earlier one with it. `moving` rules a neighbour out in both rounds.
    for (const bool allowLeft : {false, true}) {
        for (int i = 0; i < around.size(); ++i) {
            const PlateIdx next = around[(first + i) % around.size()];
            const BoardCell& facts = grid.at(next);
            if (facts.isEmpty() || facts.has(moving) || (!allowLeft && facts.has(left)) ||
                !facts.has(BoardCell::RandomTarget) || facts.isMarked()) {
                continue;
            }
            return grid.indexOf(next);
        }
    }
    return -1;
}

std::vector<PlateIdx> SpreadRules::spawnCandidates(const BoardGrid& grid, int fromRow, int toRow, bool nearPivot,
                                                   const std::function<int()>& draw)
{
    std::vector<PlateIdx> candidates;
    const engine::Vec2 pivot = grid.cellPosition(grid.centreCell);
    const float reach = kPivotReach * grid.cellPitch;
    for (int row = std::min(fromRow, grid.rowCount - 1); row >= std::max(toRow, 0); --row) {
        for (int column = 0; column < grid.columnCount; ++column) {
            const PlateIdx at{column, row};
            if (!grid.isValidCell(at) || !grid.at(at).isEmpty()) {
                continue;
            }
            bool besideBubble = false;
            for (const PlateIdx& next : grid.neighbourCells(at)) {
                besideBubble = besideBubble || !grid.at(next).isEmpty();
            }
            if (!besideBubble || (nearPivot && !(grid.cellPosition(at).distance(pivot) < reach))) {
                continue;
            }
            // The first candidate uses no draw, which also avoids a modulo by zero; each later one
            // uses one. The unsigned cast keeps the place inside the list even for a negative
            // draw. Without a draw function each cell goes to the front, so the list ends up in
            // reverse scan order.
            const std::size_t place =
                candidates.empty() || !draw ? 0 : static_cast<std::size_t>(draw()) % candidates.size();
            candidates.insert(candidates.begin() + static_cast<std::ptrdiff_t>(place), at);
        }
    }
    return candidates;
}

std::vector<PlateIdx> SpreadRules::cellsWithinTwo(const BoardGrid& grid, const PlateIdx& cell)
{
    std::vector<PlateIdx> cells;
    if (!grid.inGrid(cell)) {
        return cells;
    }
    cells.push_back(cell);
    for (const PlateIdx& one : grid.neighbourCells(cell)) {
        cells.push_back(one);
        for (const PlateIdx& two : grid.neighbourCells(one)) {
            cells.push_back(two);
        }
    }
    std::sort(cells.begin(), cells.end(), [](const PlateIdx& a, const PlateIdx& b) {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    });
    // The walk collects cells several times, the start cell among them, and unique drops only
    // adjacent equals, so the sort has to come first.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

std::vector<std::pair<PlateIdx, int>> SpreadRules::crystalRings(const BoardGrid& grid, const PlateIdx& cell)
{
    std::vector<std::pair<PlateIdx, int>> cells;
    const engine::Vec2 centre = grid.cellPosition(cell);
    for (int dc = kCrystalFrom; dc <= kCrystalTo; ++dc) {
        for (int dr = kCrystalFrom; dr <= kCrystalTo; ++dr) {
            const PlateIdx at = cell + PlateIdx{dc, dr};
            if (!grid.isValidCell(at)) {
                continue;
            }
            const float distance = grid.cellPosition(at).distance(centre) / grid.cellPitch;
            for (int ring = 0; ring < kCrystalRings; ++ring) {
                // The box of offsets only limits the scan; the distance decides. A cell 1.73
                // pitches away fails ring 1 (not below 1.1) and lands in ring 2.
                if (static_cast<float>(ring) * kRingInner - kRingSlack < distance &&
                    distance < static_cast<float>(ring) + kRingSlack) {
                    cells.emplace_back(at, ring);
                    break;
                }
            }
        }
    }
    return cells;
}
