#pragma once

#include <functional>
#include <vector>

#include "board/PlateIdx.h"
#include "engine/base/Geometry.h"

class BoardGrid;

// Searches over the field's model that several effects share: a colour group numbered by its
// distance, the random picks of boosters, helpers and fireworks, and the reach of the shooter, the
// path walker and the top movers. Reach walks keep their own stack: a field as deep as the board
// holds never recurses.
class FieldSearches {
public:
    // Marks the group of `colour` connected to the cell, each cell with its distance from the cell
    // (type 1); an object part marks its head. Returns the marked cells (a head for its part), the
    // start first.
    static std::vector<int> markColorBubbles(BoardGrid& grid, const PlateIdx& cell, int colour);

    // A random cell that random effects may pick and that is not empty, or -1. With `nearBottom`
    // only unmarked cells in the rows on screen count, cells higher up only after 1000 attempts.
    static int pickRandomTarget(BoardGrid& grid, bool nearBottom, const std::function<int()>& draw);
    // A random plain bubble that may take tickets and has no ice, reserved (mark -2) until the next
    // clearing of the marks, or -1. With `nearBottom` one on screen unless 1000 attempts found none.
    static int pickRandomPlainBubble(BoardGrid& grid, bool nearBottom, const std::function<int()>& draw);

    // The empty cells a shot can reach (reach marks set by the caller) beside a hanging bubble of
    // the colour (0: of any kind), rows from the last used one up: at least six cells or a screen of
    // rows. `parkingCell` is never listed; cells reserved by a pick (-2) neither.
    static std::vector<PlateIdx> emptyCellsNextToColor(const BoardGrid& grid, int colour, const PlateIdx& parkingCell);
    // The same for each colour of the list in turn (0: of any kind): the first list that is not
    // empty, found in one pass over the rows.
    static std::vector<PlateIdx> emptyCellsNextToFirstColor(const BoardGrid& grid, const std::vector<int>& colours,
                                                            const PlateIdx& parkingCell);

    // The walker's reach from a cell it stands in: every cell with visit state -1 that can hold it,
    // through cells that can, gets 1 (others 0); `parkingCell` becomes the highest reached cell,
    // the one nearest column 5 of a row.
    static void spreadParkableReach(BoardGrid& grid, const PlateIdx& cell, PlateIdx& parkingCell);
    // The top movers' reach: unmarked cells with visit state -1, empty or carrying a top mover, get 1
    // through each other (others 0).
    static void spreadTopReach(BoardGrid& grid, const PlateIdx& cell);
    // The way of a walker or a top mover from `from` to `to` through cells whose visit state is 1,
    // `from` first; with `topRowEnds` a cell of row 0 ends the way as well as `to` does. Of the
    // shortest ways, the one that takes the neighbours in their order first. Only [from] when there
    // is none or `from` lies outside the grid. Breadth first: every cell is looked at once, however
    // open the field.
    static std::vector<PlateIdx> findWalkPath(const BoardGrid& grid, const PlateIdx& from, const PlateIdx& to,
                                              bool topRowEnds = true);
};
