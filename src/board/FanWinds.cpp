/*
 * Works out which empty cells carry the shot along, and in which direction. The open cells are
 * wiped first, then each fan found in the scan walks outwards with stepFrom and writes its
 * direction into them. The board's record of kinds has to be current, because a false entry for
 * fans returns before the wipe.
 */
#include "board/FanWinds.h"

#include <algorithm>
#include <cstdint>

#include "board/BoardGrid.h"

namespace {

bool isOpen(const BoardGrid& grid, const PlateIdx& cell)
{
    // Validity is asked first because a step may leave the grid.
    return grid.isValidCell(cell) && grid.at(cell).isEmpty();
}

} // namespace

PlateIdx FanWinds::stepFrom(const PlateIdx& cell, int direction)
{
    // From column 3, direction 240 leads to column 2 out of row 4, but to column 3 out of row 5.
    const bool oddRow = (cell.row & 1) != 0;
    switch (direction) {
    case 0:
        return {cell.column + 1, cell.row};
    case 180:
        return {cell.column - 1, cell.row};
    case 240:
        // Odd rows sit half a cell to the right of the row above.
        return {oddRow ? cell.column : cell.column - 1, cell.row - 1};
    case 300:
        return {oddRow ? cell.column + 1 : cell.column, cell.row - 1};
    default:
        return {-1, -1};
    }
}

std::vector<FanWinds::Fan> FanWinds::blow(BoardGrid& grid)
{
    std::vector<Fan> fans;
    if (!grid.kindOnBoard[BubbleKind42]) {
        return fans;
    }
    for (int row = 0; row < grid.rowCount; ++row) {
        for (int column = 0; column < grid.columnCount; ++column) {
            const PlateIdx cell{column, row};
            if (isOpen(grid, cell)) {
                grid.at(cell).fanDirection = -1;
            }
        }
    }
    const int lastRow = std::min(grid.usedRows, grid.rowCount) - 1;
    for (int row = lastRow; row >= 0; --row) {
        for (int column = 0; column < grid.columnCount; ++column) {
            const BoardCell& fan = grid.at(PlateIdx{column, row});
            if (fan.kind != BubbleKind42) {
                continue;
            }
            Fan blown{{column, row}, 0};
            const int direction = fan.direction;
            // A fan keeps whether it is switched on where the other kinds keep their number.
            const bool on = fan.colorValue != 0;
            PlateIdx at{column, row};
            for (int step = 0; on && step < kMaxReach; ++step) {
                at = stepFrom(at, direction);
                if (!isOpen(grid, at)) {
                    break;
                }
                ++blown.reach;
                // A fan at column 2 blowing right over empty columns 3 to 5, with a bubble at 6,
                // gets reach 3: columns 3 and 4 carry direction 0, column 5 keeps -1.
                if (isOpen(grid, stepFrom(at, direction))) {
                    grid.at(at).fanDirection = static_cast<std::int16_t>(direction);
                }
            }
            fans.push_back(blown);
        }
    }
    return fans;
}
