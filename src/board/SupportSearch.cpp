/*
 * Finds which cells hang and which fall. Cells that hold by themselves are gathered as seeds,
 * support then spreads from them through touching non-empty cells, and what stays unsupported is
 * counted. A board without rotators is solved with one 64-bit mask a row, bit n being column n;
 * one with rotators is walked cell by cell, because there empty cells can take support too. The
 * result stays in the grid, as masks or as cell states, and the list of falling cells is read from
 * whichever form is current, so a search has to come before it.
 */
#include "board/SupportSearch.h"

#include <algorithm>
#include <cmath>

#include "board/BoardGrid.h"

namespace {

// The rotating board holds only what lies this close to its pivot, in cell pitches.
constexpr float kRotatingHoldRadius = 5.1f;

using Mask = std::uint64_t;

Mask bit(int column)
{
    // The one is 64 bits wide before the shift, so columns 0 to 63 can be addressed.
    return Mask{1} << static_cast<unsigned>(column);
}

// The cells of row `to` that touch a cell of `from` in the row above or below it.
Mask touchingRow(Mask from, int to)
{
    // An even row starts half a cell left of the odd rows around it.
    return (to & 1) == 0 ? (from | (from << 1)) : (from | (from >> 1));
}

// Doubling steps that cover a run of the row's whole width.
int fillStepsFor(int columns)
{
    // Nine columns need four steps: jumps of 1, 2, 4 and 8 cover up to 15 cells, while three steps
    // would cover only 7. One column needs none.
    int steps = 0;
    while ((1 << steps) < columns) {
        ++steps;
    }
    return steps;
}

// `seeds` grown along the row through the cells of `through`, both ways, in `steps` doubling
// steps.
Mask fillAlongRow(Mask seeds, Mask through, int steps)
{
    // Each direction keeps its own mask of open runs. Before a jump of n cells, a set bit in it
    // means that this cell and the n - 1 before it are all open, so no jump crosses a gap. With
    // seed 0001 and open cells 1111, the first step gives 0011 and the second 1111; with 1101 the
    // seed stays alone.
    Mask right = seeds;
    Mask left = seeds;
    Mask rightThrough = through;
    Mask leftThrough = through;
    for (int k = 0; k < steps; ++k) {
        const unsigned shift = 1u << static_cast<unsigned>(k);
        right |= rightThrough & (right << shift);
        rightThrough &= rightThrough << shift;
        left |= leftThrough & (left >> shift);
        leftThrough &= leftThrough >> shift;
    }
    return right | left;
}

} // namespace

// Tells whether a special cell holds on to a neighbour without support reaching it. The neighbour
// is not asked whether it hangs itself. The Cling test comes first, so a cell with that flag
// follows its rule whatever its kind; a marked rotator never holds this way, and other kinds get
// false.
bool SupportSearch::hangsByNeighbours(const BoardGrid& grid, int index) const
{
    const BoardCell& cell = grid.at(index);
    const PlateIdx at = grid.cellOf(index);
    for (const PlateIdx& next : grid.neighbourCells(at)) {
        const BoardCell& other = grid.at(next);
        if (other.isEmpty()) {
            continue;
        }
        if (cell.has(BoardCell::Cling)) {
            if (!other.has(BoardCell::Cling)) {
                return true;
            }
        } else if (cell.kind == BubbleKind27) {
            if (other.kind != BubbleKind27) {
                return true;
            }
        } else if (cell.kind == BubbleRotator) {
            if (other.has(BoardCell::RandomTarget) && other.kind != BubbleRotator && !cell.isMarked()) {
                return true;
            }
        }
    }
    return false;
}

void SupportSearch::seedRows(const BoardGrid& grid)
{
    const int rows = grid.rowCount;
    const int columns = grid.columnCount;
    _seeds.assign(static_cast<std::size_t>(rows), 0);
    for (int row = 0; row < rows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (row == grid.startLine) {
            // Everything non-empty on the start line hangs, so its special cells need no neighbour
            // test.
            _seeds[r] |= grid._nonEmpty[r];
            continue;
        }
        Mask seeds = grid._anchor[r];
        // Visits the set bits from the lowest column up, clearing one a round. The loop ends at
        // zero, for which __builtin_ctzll has no defined result.
        for (Mask special = grid._special[r]; special != 0; special &= special - 1) {
            const int column = __builtin_ctzll(special);
            if (hangsByNeighbours(grid, row * columns + column)) {
                seeds |= bit(column);
            }
        }
        // Added rather than assigned, because the row above may already have stored the cells its
        // volcano holds.
        _seeds[r] |= seeds;
        // A strong volcano holds the two cells below it, empty or not.
        for (Mask volcano = grid._strongVolcano[r]; volcano != 0 && row + 1 < rows; volcano &= volcano - 1) {
            // Even rows lie half a cell further left: a volcano in column 4 of row 2 holds columns
            // 3 and 4 of row 3, one in column 4 of row 3 holds 4 and 5 of row 4. At the edges one
            // of the two may be off the grid and is dropped.
            const int left = __builtin_ctzll(volcano) + (row & 1) - 1;
            for (int below : {left, left + 1}) {
                if (below >= 0 && below < columns) {
                    _seeds[r + 1] |= bit(below);
                }
            }
        }
    }
}

// Counts the non-empty cells without support, in rotating mode after taking support from those too
// far from the pivot. A distance of exactly the radius still holds. Only the far cells lose their
// bit; support is not spread anew afterwards.
int SupportSearch::applyRotatingLimit(BoardGrid& grid, std::vector<Mask>& supported) const
{
    int falling = 0;
    const bool rotating = grid.mode == BoardGrid::kRotatingMode;
    const engine::Vec2 pivot = rotating ? grid.cellPosition(grid.centreCell) : engine::Vec2();
    for (int row = 0; row < grid.rowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (rotating) {
            // Iterates over a copy, so bits of `supported` can be cleared on the way.
            for (Mask held = supported[r] & grid._nonEmpty[r]; held != 0; held &= held - 1) {
                const int column = __builtin_ctzll(held);
                if (grid.cellPosition({column, row}).distance(pivot) / grid.cellPitch > kRotatingHoldRadius) {
                    supported[r] &= ~bit(column);
                }
            }
        }
        // Most rows hang whole: count bits only where some cell falls.
        for (Mask loose = grid._nonEmpty[r] & ~supported[r]; loose != 0; loose &= loose - 1) {
            ++falling;
        }
    }
    return falling;
}

int SupportSearch::markConnectedToTop(BoardGrid& grid)
{
    if (grid.rotatorCount() > 0) {
        return markConnectedToTopByWalk(grid);
    }
    const int rows = grid.rowCount;
    const auto rowCount = static_cast<std::size_t>(rows);
    seedRows(grid);
    std::vector<Mask>& supported = grid._supported;
    std::vector<Mask>& reachedEmpty = grid._reachedEmpty;
    // Seeds count as supported in all rows, also those that are not queued for spreading below.
    supported = _seeds;
    _spreading.assign(rowCount, 0);
    _reachable.resize(rowCount);
    _valid.resize(rowCount);
    _pending.assign(rowCount, 0);
    _rows.clear();
    // Runs of a row are never longer than the row: the fill needs no more steps than that.
    const int fillSteps = fillStepsFor(grid.columnCount);
    const int spreadRows = std::min(grid.usedRows, rows);
    for (int row = rows - 1; row >= 0; --row) {
        const auto r = static_cast<std::size_t>(row);
        _valid[r] = grid.validRow(row);
        _reachable[r] = grid._nonEmpty[r] & _valid[r];
        // A cell that hangs by itself below the used rows holds nothing.
        if (row < spreadRows && supported[r] != 0) {
            _spreading[r] = supported[r];
            _pending[r] = 1;
            _rows.push_back(row);
        }
    }

    // A cell that hangs holds every non-empty cell it touches, and those hold theirs: grow the
    // rows that changed until none does.
    while (!_rows.empty()) {
        const int row = _rows.back();
        _rows.pop_back();
        const auto r = static_cast<std::size_t>(row);
        _pending[r] = 0;
        // The spreading cells are added to the open ones because a seed may be an empty cell under
        // a volcano, which is not in `_reachable`. Cells already supported but not spreading stay
        // closed to the fill.
        const Mask along = fillAlongRow(_spreading[r], (_reachable[r] & ~supported[r]) | _spreading[r], fillSteps);
        _spreading[r] = along;
        supported[r] |= along;
        for (int next : {row - 1, row + 1}) {
            if (next < 0 || next >= rows) {
                continue;
            }
            const auto n = static_cast<std::size_t>(next);
            // Column 4 of row 3 touches columns 4 and 5 of row 2. A bit shifted past the field's
            // edge is removed by `_reachable`, and leaving out supported cells means a row is
            // queued again only when it gains something, so the loop ends.
            const Mask reached = touchingRow(along, next) & _reachable[n] & ~supported[n];
            if (reached == 0) {
                continue;
            }
            _spreading[n] |= reached;
            supported[n] |= reached;
            // A row waits in the list once at most; bits it gains meanwhile are handled in the
            // same turn.
            if (_pending[n] == 0) {
                _pending[n] = 1;
                _rows.push_back(next);
            }
        }
    }

    // The empty cells the walk stepped on, and what falls.
    int falling = 0;
    for (int row = 0; row < rows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        Mask touched = (_spreading[r] << 1) | (_spreading[r] >> 1);
        if (row > 0) {
            touched |= touchingRow(_spreading[r - 1], row);
        }
        if (row + 1 < rows) {
            touched |= touchingRow(_spreading[r + 1], row);
        }
        // Empty cells held by a volcano are already supported and stay out of this mask.
        reachedEmpty[r] = touched & _valid[r] & ~grid._nonEmpty[r] & ~supported[r];
        for (Mask loose = grid._nonEmpty[r] & ~supported[r]; loose != 0; loose &= loose - 1) {
            ++falling;
        }
    }
    if (grid.mode == BoardGrid::kRotatingMode) {
        // The limit counts all rows again, so its result replaces the sum above.
        falling = applyRotatingLimit(grid, supported);
    }
    grid._visitInMasks = true;
    return falling;
}

// States are -1 for not reached, 0 for an empty cell stepped on and 1 for supported. Used when
// there are rotators, since an empty cell beside a supported one becomes supported itself.
int SupportSearch::markConnectedToTopByWalk(BoardGrid& grid)
{
    const int rows = grid.rowCount;
    const int columns = grid.columnCount;
    seedRows(grid);
    grid.fillVisitState(-1);
    std::vector<std::int8_t>& state = grid._visit;
    // All seeds are marked before the walk starts, so a seeded rotator in a later row already
    // counts when an empty cell looks for one.
    for (int row = 0; row < rows; ++row) {
        for (Mask seeds = _seeds[static_cast<std::size_t>(row)]; seeds != 0; seeds &= seeds - 1) {
            state[static_cast<std::size_t>(row * columns + __builtin_ctzll(seeds))] = 1;
        }
    }
    auto isSupportedRotator = [&](const PlateIdx& cell) {
        const int index = grid.indexOf(cell);
        return grid.at(index).kind == BubbleRotator && state[static_cast<std::size_t>(index)] == 1;
    };
    // Depth first, neighbours in the board's order; the stack holds (cell, next neighbour).
    const int spreadRows = std::min(grid.usedRows, rows);
    for (int start = 0; start < spreadRows * columns; ++start) {
        if (state[static_cast<std::size_t>(start)] != 1) {
            continue;
        }
        _stack.clear();
        _stack.emplace_back(start, 0);
        while (!_stack.empty()) {
            auto& [index, next] = _stack.back();
            const NeighbourCells around = grid.neighbourCells(grid.cellOf(index));
            if (next >= around.size()) {
                _stack.pop_back();
                continue;
            }
            // The counter moves on before a neighbour is pushed, so this entry resumes with the
            // following one. `index` and `next` are not used after the push, which may move the
            // entries.
            const PlateIdx cell = around[next++];
            const int neighbour = grid.indexOf(cell);
            std::int8_t& seen = state[static_cast<std::size_t>(neighbour)];
            if (seen != -1) {
                continue;
            }
            if (!grid.at(neighbour).isEmpty()) {
                seen = 1;
                _stack.emplace_back(neighbour, 0);
                continue;
            }
            // Decided once, with the rotators supported at this moment, so the order of the walk
            // affects the result. An empty cell set to 1 is not pushed, but it spreads support as
            // a start of its own if the outer loop has yet to reach its index.
            seen = 0;
            for (const PlateIdx& beside : grid.neighbourCells(cell)) {
                if (isSupportedRotator(beside)) {
                    seen = 1;
                    break;
                }
            }
        }
    }
    // Back into rows for the count and the rotating board's limit.
    std::vector<Mask>& supported = grid._supported;
    supported.assign(static_cast<std::size_t>(rows), 0);
    for (int index = 0; index < rows * columns; ++index) {
        if (state[static_cast<std::size_t>(index)] == 1) {
            supported[static_cast<std::size_t>(index / columns)] |= bit(index % columns);
        }
    }
    // Keeps the support from before the limit; the difference shows which cells the limit dropped,
    // and their states are set back to -1 to agree with the masks.
    _reachable = supported;
    const int falling = applyRotatingLimit(grid, supported);
    for (int row = 0; row < rows; ++row) {
        for (Mask lost = _reachable[static_cast<std::size_t>(row)] & ~supported[static_cast<std::size_t>(row)]; lost != 0;
             lost &= lost - 1) {
            state[static_cast<std::size_t>(row * columns + __builtin_ctzll(lost))] = -1;
        }
    }
    return falling;
}

// Lists cell indices from the last row up, and by rising column within a row: row 2, column 3 of
// an 11-column grid is 25. The returned list belongs to this object and is overwritten by the next
// call.
const std::vector<int>& SupportSearch::fallingCells(const BoardGrid& grid)
{
    _falling.clear();
    for (int row = grid.rowCount - 1; row >= 0; --row) {
        const auto r = static_cast<std::size_t>(row);
        // After a mask search the rows answer directly; otherwise each cell's state is asked, and
        // both 0 and -1 mean that a non-empty cell falls.
        if (grid._visitInMasks) {
            for (Mask loose = grid._nonEmpty[r] & ~grid._supported[r]; loose != 0; loose &= loose - 1) {
                _falling.push_back(row * grid.columnCount + __builtin_ctzll(loose));
            }
            continue;
        }
        for (int column = 0; column < grid.columnCount; ++column) {
            const int index = row * grid.columnCount + column;
            if (!grid.at(index).isEmpty() && grid.visitState(index) != 1) {
                _falling.push_back(index);
            }
        }
    }
    return _falling;
}
