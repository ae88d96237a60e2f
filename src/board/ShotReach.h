#pragma once

#include <vector>

#include "board/PlateIdx.h"
#include "engine/base/Geometry.h"

class BoardGrid;

// Which cells a shot from the shooter can reach, by straight or wall-bounced rays fanned over the
// whole aim range. Special bubbles and the shooter's help pick their targets from these.
class ShotReach {
public:
    // Sets reachMark 1 on every cell a ray passes or stops at, -1 on the rest.
    static void markReachableCells(BoardGrid& grid, const engine::Vec2& origin);
    // Reachable empty cells beside bubbles that hang (support states of the last support search),
    // rows from the last used one up; at least six cells or a screen of rows are scanned. None
    // found: the cells of row 0. `parkingCell` (the path walker's goal) is never taken.
    static std::vector<PlateIdx> reachableEmptyCells(BoardGrid& grid, const engine::Vec2& origin,
                                                     const PlateIdx& parkingCell);
    // Coloured bubbles a straight or bounced ray hits that have a crossed empty cell beside them.
    // Uses the marks as its scratch: they are cleared first and left as the rays set them.
    static std::vector<PlateIdx> findHittableBubbles(BoardGrid& grid, const engine::Vec2& origin, bool tallScreen);
};
