#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class BoardGrid;

// Which cells still hang from the ceiling. A cell hangs when it is in the first shown row, carries
// a net, hangs by its kind or its neighbours (clouds, clinging cells, gear rotators, open space,
// the boss and its route, the pivot, volcanoes), or touches through non-empty cells one that
// does; in mode 6 only what lies within 5.1 cell pitches of the pivot hangs. The searches keep
// their scratch between calls: a search allocates nothing once it has seen a field that size.
class SupportSearch {
public:
    // Sets every cell's support state (BoardGrid::visitState) and returns the number of non-empty
    // cells that do not hang. Runs on whole rows of cells at a time; with a gear rotator on the
    // field it walks cell by cell (an empty cell beside a supported rotator hangs from it, which
    // depends on the walk's order).
    int markConnectedToTop(BoardGrid& grid);
    // The same by the cell-by-cell walk, whatever is on the field.
    int markConnectedToTopByWalk(BoardGrid& grid);
    // The non-empty cells that do not hang after the last search, in the order a drop takes them:
    // rows from the last to the first, columns left to right.
    const std::vector<int>& fallingCells(const BoardGrid& grid);

private:
    // Seeds the rows: cells that hang by themselves or by their neighbours.
    void seedRows(const BoardGrid& grid);
    bool hangsByNeighbours(const BoardGrid& grid, int index) const;
    int applyRotatingLimit(BoardGrid& grid, std::vector<std::uint64_t>& supported) const;

    std::vector<std::uint64_t> _seeds;
    std::vector<std::uint64_t> _spreading;
    std::vector<std::uint64_t> _reachable;
    std::vector<std::uint64_t> _valid;
    std::vector<std::uint8_t> _pending;
    std::vector<int> _rows;
    std::vector<std::pair<int, int>> _stack;
    std::vector<int> _falling;
};
