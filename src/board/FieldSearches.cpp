/*
 * Answers questions about the field through small marks kept in its cells. Colour groups grow in
 * waves over the mark delays, random picks reserve a cell there with -2, and the reach walks turn
 * visit states from -1 into 1 or 0. Path finding then follows the cells with state 1, so a reach
 * has to be spread before a path is asked for. Nothing here resets the marks, so what a former
 * search left behind can close cells to the next one.
 */
#include "board/FieldSearches.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "board/BoardGrid.h"
#include "board/ColorFlood.h"

namespace {

constexpr int kAttempts = 2000;
// From this attempt on, a cell high above the rows on screen does too.
constexpr int kFallbackAttempt = 1001;
constexpr int kSpan = 5;
constexpr int kColourMark = 1;
constexpr int kLastPass = 1000;
constexpr float kReserved = -2.0f;
constexpr int kWantedCells = 6;
constexpr int kMiddleColumn = 5;

int positiveModulo(int value, int modulus)
{
    const int rest = value % modulus;
    // The remainder takes the sign of the value in C++: -3 % 5 is -3, which becomes 2 here, so a
    // negative draw still gives a valid row or column.
    return rest < 0 ? rest + modulus : rest;
}

// The first plain bubble from the last used row up: the picks' last resort.
int firstPlainBubble(const BoardGrid& grid)
{
    for (int row = std::min(grid.usedRows, grid.rowCount) - 1; row >= 0; --row) {
        for (int column = 0; column < grid.columnCount; ++column) {
            if (grid.at(PlateIdx{column, row}).kind == BubbleColored) {
                return grid.indexOf({column, row});
            }
        }
    }
    return -1;
}

bool matchesForGroup(const BoardCell& cell, int colour)
{
    // The scan and the neighbour test of markColorBubbles both match through here, so a group
    // grows by the same rule on both sides.
    return cell.matchesColor(colour, false, true);
}

// One frame of a depth-first walk kept on the heap: the cell's neighbours, worked out once, and
// the next one to try.
struct Frame {
    NeighbourCells around;
    int next;
};

// Walks from `start` as a recursive depth-first walk would, in the neighbour order: `enter` says
// for a neighbour with visit state -1 whether the walk goes on into it (it then has state 1) or
// not (state 0); `skip` leaves a neighbour untouched.
template <typename Enter, typename Skip>
void walkReach(BoardGrid& grid, const PlateIdx& start, Enter enter, Skip skip)
{
    // The start's own visit state is not touched here. If it is still -1, a neighbour can walk
    // back into it and settle it like any other cell.
    std::vector<Frame> stack{{grid.neighbourCells(start), 0}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next >= frame.around.size()) {
            stack.pop_back();
            continue;
        }
        // The neighbour is copied and the counter moved on before anything is pushed: push_back
        // may move the frames in memory, after which `frame` must not be used. When the walk comes
        // back to this frame it goes on with the following neighbour.
        const PlateIdx next = frame.around[frame.next++];
        const int index = grid.indexOf(next);
        if (grid.visitState(index) != -1 || skip(next)) {
            continue;
        }
        if (enter(next)) {
            // The state is set before the cell's own neighbours are tried, so that the walk cannot
            // enter the cell twice and is sure to end.
            grid.setVisitState(index, 1);
            stack.push_back({grid.neighbourCells(next), 0});
        } else {
            grid.setVisitState(index, 0);
        }
    }
}

} // namespace

std::vector<int> FieldSearches::markColorBubbles(BoardGrid& grid, const PlateIdx& cell, int colour)
{
    std::vector<int> marked;
    if (!grid.inGrid(cell)) {
        return marked;
    }
    const int start = grid.indexOf(cell);
    // The start needs only the right colour; shields are asked about for the cells that join
    // later. A start that does not match is left out, but cells already marked 0 can still begin a
    // group.
    if (matchesForGroup(grid.at(start), colour)) {
        grid.mark(start, 0.0f, kColourMark);
        marked.push_back(start);
    }
    // Waves: a cell joins wave r + 1 when it touches a matching cell marked with exactly r. Cells
    // other effects marked with a whole number seed that wave too.
    std::vector<int> joining;
    for (int wave = 0; wave < kLastPass; ++wave) {
        // Joining cells are gathered first and marked after the scan. Marking them during the scan
        // would let their neighbours see marks of the wave still being built.
        joining.clear();
        for (int row = grid.rowCount - 1; row >= 0; --row) {
            for (int column = 0; column < grid.columnCount; ++column) {
                const PlateIdx at{column, row};
                const BoardCell& facts = grid.at(at);
                if (facts.isMarked() || !matchesForGroup(facts, colour) || grid.isShielded(at)) {
                    continue;
                }
                for (const PlateIdx& next : grid.neighbourCells(at)) {
                    const BoardCell& neighbour = grid.at(next);
                    if (neighbour.markDelay == static_cast<float>(wave) && matchesForGroup(neighbour, colour)) {
                        joining.push_back(grid.indexOf(at));
                        // One matching neighbour is enough, and leaving here keeps each cell in
                        // the list once.
                        break;
                    }
                }
            }
        }
        // The first wave without a joiner ends the search. A cell another effect marked 5
        // therefore seeds its wave only if waves 0 to 4 each found a joiner.
        if (joining.empty()) {
            break;
        }
        for (int index : joining) {
            // The scan took unmarked cells only, but marking an object for an earlier entry may
            // have marked this one since.
            if (grid.at(index).isMarked()) {
                continue;
            }
            if (grid.at(index).kind == BubbleCoreSurround) {
                const int head = ColorFlood::markObjectHead(grid, grid.cellOf(index), static_cast<float>(wave + 1),
                                                            kColourMark);
                if (head >= 0) {
                    marked.push_back(head);
                }
                continue;
            }
            grid.mark(index, static_cast<float>(wave + 1), kColourMark);
            marked.push_back(index);
        }
    }
    return marked;
}

int FieldSearches::pickRandomTarget(BoardGrid& grid, bool nearBottom, const std::function<int()>& draw)
{
    // Refreshes the grid's own count too, which later readers such as the empty-cell search use as
    // they find it.
    grid.usedRows = grid.countUsedRows();
    if (grid.rowCount <= 0 || grid.columnCount <= 0 || !draw) {
        return -1;
    }
    // With 20 used rows and a limit of 12, this is 8 and rows from 9 on qualify. On a field
    // shorter than the limit it is negative, so every row does.
    const int onScreenBelow = grid.usedRows - grid.visibleRowLimit;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The first draw chooses the row and the second the column; pickRandomPlainBubble takes
        // them the other way round. Swapping them would change the picks made from the same pool.
        const int p = draw();
        const int q = draw();
        for (int i = 0; i < kSpan; ++i) {
            int fallback = -1;
            for (int j = 0; j < kSpan; ++j) {
                const PlateIdx at{positiveModulo(q + i, grid.columnCount), positiveModulo(p + j, grid.rowCount)};
                const BoardCell& facts = grid.at(at);
                if (!facts.has(BoardCell::RandomTarget) || facts.isEmpty() || facts.isMarked()) {
                    continue;
                }
                if (!nearBottom || at.row > onScreenBelow) {
                    return grid.indexOf(at);
                }
                // Attempts count from 0, so 1001 of them hold out for a row on screen, one more
                // than in pickRandomPlainBubble. Even then a cell on screen later in the same
                // column's span wins over the fallback.
                if (attempt >= kFallbackAttempt) {
                    fallback = grid.indexOf(at);
                }
            }
            if (fallback >= 0) {
                return fallback;
            }
        }
    }
    return firstPlainBubble(grid);
}

int FieldSearches::pickRandomPlainBubble(BoardGrid& grid, bool nearBottom, const std::function<int()>& draw)
{
    grid.usedRows = grid.countUsedRows();
    if (grid.rowCount <= 0 || grid.columnCount <= 0 || !draw) {
        return -1;
    }
    const int onScreenBelow = grid.usedRows - grid.visibleRowLimit;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int c = draw();
        const int r = draw();
        for (int i = 0; i < kSpan; ++i) {
            int remembered = -1;
            for (int j = 0; j < kSpan; ++j) {
                const PlateIdx at{positiveModulo(c + i, grid.columnCount), positiveModulo(r + j, grid.rowCount)};
                const int index = grid.indexOf(at);
                const BoardCell& facts = grid.at(index);
                // Only -1 passes, so a cell reserved with -2 by an earlier pick is refused and
                // repeated picks spread over different bubbles.
                if (!facts.has(BoardCell::RandomTarget) || facts.markDelay != -1.0f ||
                    !facts.has(BoardCell::PlainColored) || !facts.has(BoardCell::TicketFree) ||
                    facts.has(BoardCell::NeighbourCover)) {
                    continue;
                }
                if (!nearBottom || at.row > onScreenBelow) {
                    grid.setMarkDelay(index, kReserved);
                    return index;
                }
                if (attempt + 1 >= kFallbackAttempt) {
                    grid.setMarkDelay(index, kReserved);
                    remembered = index;
                }
            }
            if (remembered >= 0) {
                return remembered;
            }
        }
    }
    // This bubble is neither reserved nor tested for flags or marks. A caller that needs them must
    // check, as EventTickets::place does with TicketFree.
    return firstPlainBubble(grid);
}

std::vector<PlateIdx> FieldSearches::emptyCellsNextToColor(const BoardGrid& grid, int colour,
                                                           const PlateIdx& parkingCell)
{
    return emptyCellsNextToFirstColor(grid, {colour}, parkingCell);
}

std::vector<PlateIdx> FieldSearches::emptyCellsNextToFirstColor(const BoardGrid& grid, const std::vector<int>& colours,
                                                                const PlateIdx& parkingCell)
{
    // Every colour's list is gathered in the one pass; a list that is complete makes the lists after
    // it pointless, so the pass ends once every list before a complete one is complete too.
    std::vector<std::vector<PlateIdx>> lists(colours.size());
    // Only lists before this index are still filled.
    std::size_t open = colours.size();
    int scanned = 0;
    // usedRows is a count, so with 10 used rows the pass starts at row 10, the empty row just
    // below the last bubbles, if the grid has one.
    for (int row = std::min(grid.usedRows, grid.rowCount - 1); row >= 0 && open > 0; --row, ++scanned) {
        if (scanned >= grid.visibleRowLimit) {
            for (std::size_t i = 0; i < open; ++i) {
                if (lists[i].size() >= static_cast<std::size_t>(kWantedCells)) {
                    // Also ends this loop. With sizes 2, 7 and 0, `open` becomes 1: only the first
                    // list goes on growing, and once it holds six the pass ends.
                    open = i;
                }
            }
            if (open == 0) {
                break;
            }
        }
        for (int column = 0; column < grid.columnCount; ++column) {
            const PlateIdx at{column, row};
            const BoardCell& facts = grid.at(at);
            if (!facts.isEmpty() || facts.reachMark != 1 || facts.markDelay == kReserved || at == parkingCell ||
                !grid.isValidCell(at)) {
                continue;
            }
            bool hangs = false;
            // A cell of this staggered grid touches at most six others, so the array cannot
            // overflow.
            std::array<int, 6> hangingColours{};
            std::size_t hangingCount = 0;
            for (const PlateIdx& next : grid.neighbourCells(at)) {
                const BoardCell& neighbour = grid.at(next);
                // Here the caller must have given hanging cells visit state 1; the reach walks use
                // the same field for their own result.
                if (grid.visitState(grid.indexOf(next)) == 1) {
                    hangs = hangs || !neighbour.isEmpty();
                    hangingColours[hangingCount++] = neighbour.matchColor;
                }
            }
            for (std::size_t i = 0; i < open; ++i) {
                const int wanted = colours[i];
                const bool beside = wanted == 0 ? hangs
                                                : std::find(hangingColours.begin(), hangingColours.begin() +
                                                                                        static_cast<std::ptrdiff_t>(hangingCount),
                                                            wanted) != hangingColours.begin() +
                                                                           static_cast<std::ptrdiff_t>(hangingCount);
                if (beside) {
                    lists[i].push_back(at);
                }
            }
        }
    }
    // The order of the colours decides, not the length: a first list with one cell beats a second
    // with seven.
    for (std::vector<PlateIdx>& list : lists) {
        if (!list.empty()) {
            return std::move(list);
        }
    }
    return {};
}

void FieldSearches::spreadParkableReach(BoardGrid& grid, const PlateIdx& cell, PlateIdx& parkingCell)
{
    walkReach(
        grid, cell,
        [&grid, &parkingCell](const PlateIdx& next) {
            if (!grid.at(next).has(BoardCell::HoldsBooster) || !grid.isValidCell(next)) {
                return false;
            }
            // The caller's starting value takes part in the comparison and stays if nothing
            // reached beats it. From (2, 4), column 6 of row 4 wins with distance 1 against 3;
            // column 4 is then no nearer, so the first one reached stays.
            if (next.row < parkingCell.row ||
                (next.row == parkingCell.row &&
                 std::abs(next.column - kMiddleColumn) < std::abs(parkingCell.column - kMiddleColumn))) {
                parkingCell = next;
            }
            return true;
        },
        [](const PlateIdx&) { return false; });
}

void FieldSearches::spreadTopReach(BoardGrid& grid, const PlateIdx& cell)
{
    walkReach(
        grid, cell,
        [&grid](const PlateIdx& next) {
            const BoardCell& facts = grid.at(next);
            return grid.isValidCell(next) && (facts.isEmpty() || facts.has(BoardCell::TopMover));
        },
        [&grid](const PlateIdx& next) { return grid.at(next).markDelay >= 0.0f; });
}

std::vector<PlateIdx> FieldSearches::findWalkPath(const BoardGrid& grid, const PlateIdx& from, const PlateIdx& to,
                                                 bool topRowEnds)
{
    std::vector<PlateIdx> path{from};
    if (!grid.inGrid(from)) {
        return path;
    }
    // The cell each reached cell was reached from; -1 not reached yet.
    std::vector<int> cameFrom(static_cast<std::size_t>(grid.cellCount()), -1);
    const int start = grid.indexOf(from);
    // The start counts as its own predecessor, so it is never entered again. With `from` equal to
    // `to` the search therefore does not end at once.
    cameFrom[static_cast<std::size_t>(start)] = start;
    std::vector<int> queue{start};
    int goal = -1;
    for (std::size_t head = 0; head < queue.size() && goal < 0; ++head) {
        const PlateIdx at = grid.cellOf(queue[head]);
        for (const PlateIdx& next : grid.neighbourCells(at)) {
            const int index = grid.indexOf(next);
            if (cameFrom[static_cast<std::size_t>(index)] >= 0 || grid.visitState(index) != 1) {
                continue;
            }
            cameFrom[static_cast<std::size_t>(index)] = queue[head];
            // The goal is tested on discovery, after the state check: `to` itself needs visit
            // state 1. The start is not tested, so standing in row 0 does not end the way.
            if (next == to || (topRowEnds && next.row == 0)) {
                goal = index;
                break;
            }
            queue.push_back(index);
        }
    }
    if (goal < 0) {
        return path;
    }
    std::vector<PlateIdx> way;
    // The links lead backwards. For A to C through B this gathers C, B, and the reversed insert
    // after `from` gives A, B, C.
    for (int index = goal; index != start; index = cameFrom[static_cast<std::size_t>(index)]) {
        way.push_back(grid.cellOf(index));
    }
    path.insert(path.end(), way.rbegin(), way.rend());
    return path;
}
