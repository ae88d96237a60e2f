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
    return Mask{1} << static_cast<unsigned>(column);
}

// The cells of row `to` that touch a cell of `from` in the row above or below it.
Mask touchingRow(Mask from, int to)
{
    // An even row starts half a cell left of the odd rows around it.
    return (to & 1) == 0 ? (from | (from << 1)) : (from | (from >> 1));
}

// `seeds` grown along the row through the cells of `through`, both ways.
Mask fillAlongRow(Mask seeds, Mask through)
{
    Mask right = seeds;
    Mask left = seeds;
    Mask rightThrough = through;
    Mask leftThrough = through;
    for (unsigned step = 1; step < 64; step <<= 1) {
        right |= rightThrough & (right << step);
        rightThrough &= rightThrough << step;
        left |= leftThrough & (left >> step);
        leftThrough &= leftThrough >> step;
    }
    return right | left;
}

} // namespace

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
            _seeds[r] = grid._nonEmpty[r];
            continue;
        }
        Mask seeds = grid._anchor[r];
        for (Mask special = grid._special[r]; special != 0; special &= special - 1) {
            const int column = __builtin_ctzll(special);
            if (hangsByNeighbours(grid, row * columns + column)) {
                seeds |= bit(column);
            }
        }
        _seeds[r] |= seeds;
    }
    // A strong volcano holds the two cells below it, empty or not.
    for (int row = 0; row + 1 < rows; ++row) {
        if (row == grid.startLine) {
            continue;
        }
        for (Mask volcano = grid._strongVolcano[static_cast<std::size_t>(row)]; volcano != 0; volcano &= volcano - 1) {
            const int column = __builtin_ctzll(volcano);
            const int left = column + (row & 1) - 1;
            for (int below : {left, left + 1}) {
                if (below >= 0 && below < columns) {
                    _seeds[static_cast<std::size_t>(row + 1)] |= bit(below);
                }
            }
        }
    }
}

int SupportSearch::applyRotatingLimit(BoardGrid& grid, std::vector<Mask>& supported) const
{
    int falling = 0;
    const engine::Vec2 pivot = grid.cellPosition(grid.centreCell);
    for (int row = 0; row < grid.rowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (grid.mode == BoardGrid::kRotatingMode) {
            for (Mask held = supported[r] & grid._nonEmpty[r]; held != 0; held &= held - 1) {
                const int column = __builtin_ctzll(held);
                const engine::Vec2 at = grid.cellPosition({column, row});
                if (at.distance(pivot) / grid.cellPitch > kRotatingHoldRadius) {
                    supported[r] &= ~bit(column);
                }
            }
        }
        falling += __builtin_popcountll(grid._nonEmpty[r] & ~supported[r]);
    }
    return falling;
}

int SupportSearch::markConnectedToTop(BoardGrid& grid)
{
    if (grid.rotatorCount() > 0) {
        return markConnectedToTopByWalk(grid);
    }
    const int rows = grid.rowCount;
    seedRows(grid);
    std::vector<Mask>& supported = grid._supported;
    std::vector<Mask>& reachedEmpty = grid._reachedEmpty;
    supported = _seeds;
    _spreading.assign(static_cast<std::size_t>(rows), 0);
    _reachable.resize(static_cast<std::size_t>(rows));
    const int spreadRows = std::min(grid.usedRows, rows);
    for (int row = 0; row < rows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        _reachable[r] = grid._nonEmpty[r] & grid.validRow(row);
        if (row < spreadRows) {
            _spreading[r] = supported[r];
        }
    }

    // A cell that hangs holds every non-empty cell it touches, and those hold theirs; a cell that
    // hangs by itself below the used rows holds nothing. Sweep down and up until nothing changes.
    auto growRow = [&](int row) {
        const auto r = static_cast<std::size_t>(row);
        Mask from = 0;
        if (row > 0) {
            from |= touchingRow(_spreading[r - 1], row);
        }
        if (row + 1 < rows) {
            from |= touchingRow(_spreading[r + 1], row);
        }
        Mask spreading = _spreading[r] | (from & _reachable[r] & ~supported[r]);
        spreading = fillAlongRow(spreading, (_reachable[r] & ~supported[r]) | spreading);
        if (spreading == _spreading[r]) {
            return false;
        }
        supported[r] |= spreading;
        _spreading[r] = spreading;
        return true;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (int row = 0; row < rows; ++row) {
            changed = growRow(row) || changed;
        }
        for (int row = rows - 1; row >= 0; --row) {
            changed = growRow(row) || changed;
        }
    }

    // The empty cells the walk stepped on.
    for (int row = 0; row < rows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        Mask touched = (_spreading[r] << 1) | (_spreading[r] >> 1);
        if (row > 0) {
            touched |= touchingRow(_spreading[r - 1], row);
        }
        if (row + 1 < rows) {
            touched |= touchingRow(_spreading[r + 1], row);
        }
        reachedEmpty[r] = touched & grid.validRow(row) & ~grid._nonEmpty[r] & ~supported[r];
    }
    const int falling = applyRotatingLimit(grid, supported);
    grid._visitInMasks = true;
    return falling;
}

int SupportSearch::markConnectedToTopByWalk(BoardGrid& grid)
{
    const int rows = grid.rowCount;
    const int columns = grid.columnCount;
    seedRows(grid);
    grid.fillVisitState(-1);
    std::vector<std::int8_t>& state = grid._visit;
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

const std::vector<int>& SupportSearch::fallingCells(const BoardGrid& grid)
{
    _falling.clear();
    for (int row = grid.rowCount - 1; row >= 0; --row) {
        const auto r = static_cast<std::size_t>(row);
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
