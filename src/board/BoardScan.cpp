/*
 * Takes stock of the field and answers questions about it: what stands on it, whether a clearing
 * goal is met, which colour leads among some cells, how many colour groups there are. The scan
 * fills a result that the win test then reads, so a win is judged on the field as last scanned.
 * Scanning refreshes the grid's usedRows and kindOnBoard but writes no cell; kind changes are only
 * listed for the caller. Counting groups borrows the grid's marks and leaves them cleared.
 */
#include "board/BoardScan.h"

#include <algorithm>
#include <utility>

#include "board/BoardGrid.h"
#include "board/ColorFlood.h"

namespace {

constexpr int kModeClear = 0;
constexpr int kModeGems = 2;
constexpr int kModeCaptive = 3;
constexpr int kModeGoalBubbles = 5;
constexpr int kModeRotating = 6;

// A volcano of this size holds a base in each of the two cells below it.
constexpr int kStrongVolcano = 3;
constexpr int kColourless = 9;

// Counts a volcano of any size. A slot off the grid answers false, so row -1 may be asked for.
bool isVolcano(const BoardGrid& grid, int column, int row)
{
    const PlateIdx cell{column, row};
    return grid.inGrid(cell) && grid.at(cell).kind == BubbleKind44;
}

} // namespace

void BoardScan::scan(BoardGrid& grid, BoardScanResult& out)
{
    out.colors.clear();
    out.plainBubbles = 0;
    out.gems = 0;
    out.goalBubbles = 0;
    out.objectHeads.clear();
    out.countdowns.clear();
    out.kindChanges.clear();
    out.hoppers = false;
    out.topMovers = false;
    grid.kindOnBoard.fill(false);
    grid.usedRows = grid.countUsedRows();
    const int columns = grid.columnCount;
    // usedRows can equal rowCount, one past the last row index, hence the min.
    for (int row = std::min(grid.usedRows, grid.rowCount - 1); row >= 0; --row) {
        // The two cells below (or above) a cell of this row: columns c + parity - 1 and c + parity.
        const int parity = row & 1;
        // Odd rows stand half a cell to the right, which parity accounts for: column 3 touches
        // columns 2 and 3 of the next row from row 2, but 3 and 4 from row 3.
        for (int column = 0; column < columns; ++column) {
            const int index = row * columns + column;
            const BoardCell& cell = grid.at(index);
            int kind = cell.kind;
            out.colors.insert(cell.matchColor);
            if (kind == BubbleColored) {
                out.colors.insert(cell.colorValue);
            }
            if (cell.has(BoardCell::PlainColored) || kind == BubbleKind25) {
                ++out.plainBubbles;
            }
            if (kind == BubbleSalesgirlRpcKill) {
                out.objectHeads.push_back(index);
            }
            if (kind == BubbleKind33) {
                out.countdowns.push_back(index);
            }
            if (kind == BubbleKind44 && cell.colorValue == kStrongVolcano) {
                for (int below : {column + parity - 1, column + parity}) {
                    const PlateIdx base{below, row + 1};
                    if (grid.inGrid(base)) {
                        // Two strong volcanoes side by side share a base, which is then listed
                        // twice; a base already in place is listed again too.
                        out.kindChanges.push_back({grid.indexOf(base), BubbleKind45});
                    }
                }
            }
            if (kind == BubbleKind45 && !isVolcano(grid, column + parity - 1, row - 1) &&
                !isVolcano(grid, column + parity, row - 1)) {
                out.kindChanges.push_back({index, BubbleEmpty});
                // From here the cell counts as empty, so kindOnBoard leaves it out although the
                // grid still holds the old kind.
                kind = BubbleEmpty;
            }
            out.gems += cell.has(BoardCell::Gem) ? 1 : 0;
            out.goalBubbles += kind == BubbleKind10 ? 1 : 0;
            out.hoppers = out.hoppers || cell.has(BoardCell::Hopper);
            out.topMovers = out.topMovers || cell.has(BoardCell::TopMover);
            if (kind >= 0 && kind < kBubbleTypeCount) {
                grid.kindOnBoard[static_cast<std::size_t>(kind)] = true;
            }
        }
    }
}

bool BoardScan::clearingModeWon(const BoardScanResult& scan, const ClearingGoal& goal)
{
    switch (goal.mode) {
    case kModeClear:
        return scan.plainBubbles == 0;
    case kModeGems:
        return scan.gems == 0;
    case kModeCaptive:
        return scan.objectHeads.empty();
    case kModeGoalBubbles:
        // Running out of shots also wins this mode, even with goal bubbles left.
        return scan.goalBubbles == 0 || goal.shotsLeft == 0;
    case kModeRotating:
        return goal.centreFree;
    default:
        return false;
    }
}

bool BoardScan::centreIsFree(const BoardGrid& grid, const PlateIdx& centre)
{
    if (!grid.inGrid(centre)) {
        return false;
    }
    // Only valid neighbours are looked at; the centre's own content plays no part.
    for (const PlateIdx& next : grid.neighbourCells(centre)) {
        if (!grid.at(next).isEmpty()) {
            return false;
        }
    }
    return true;
}

int BoardScan::majorityColor(const BoardGrid& grid, const std::vector<PlateIdx>& cells)
{
    // Colours as the level gives them: any number, so counted in a list.
    std::vector<std::pair<int, int>> counts;
    for (const PlateIdx& cell : cells) {
        if (!grid.inGrid(cell)) {
            continue;
        }
        const BoardCell& at = grid.at(cell);
        if (at.isEmpty() || at.matchColor == 0 || at.matchColor == kColourless) {
            continue;
        }
        auto found = std::find_if(counts.begin(), counts.end(),
                                  [&at](const std::pair<int, int>& entry) { return entry.first == at.matchColor; });
        if (found == counts.end()) {
            counts.emplace_back(at.matchColor, 1);
        } else {
            ++found->second;
        }
    }
    int colour = 0;
    int most = 0;
    for (const auto& [candidate, count] : counts) {
        // On a tie the smaller colour wins, whatever the order of the cells: 5 and 3 with two each
        // give 3. With nothing counted the result stays 0.
        if (count > most || (count == most && candidate < colour)) {
            colour = candidate;
            most = count;
        }
    }
    return colour;
}

int BoardScan::countColorGroups(BoardGrid& grid, ColorFlood& flood)
{
    // This also drops the touched list and the tag-change flags, so earlier marks must be used
    // before the call.
    grid.clearMarks();
    int groups = 0;
    for (int row = 0; row < grid.rowCount; ++row) {
        for (int column = 0; column < grid.columnCount; ++column) {
            const PlateIdx cell{column, row};
            const BoardCell& at = grid.at(cell);
            // Marks stay in place between the calls: a group counts once only if the flood returns
            // 0 for cells it has already collected.
            if (at.has(BoardCell::PlainColored) && flood.collectColorGroup(grid, cell, at.matchColor, 1, 0, false) > 0) {
                ++groups;
            }
        }
    }
    grid.clearMarks();
    return groups;
}
