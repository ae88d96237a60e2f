#pragma once

#include <vector>

#include "board/PlateIdx.h"

class BoardGrid;

// The wind of the fan bubbles (kind 42) as a plain function of the field's model. A switched-on fan
// blows along its direction over the empty cells in front of it; the shot's trace is carried along
// the cells whose wind direction is set. Directions are degrees: 0 along the row to the right, 180
// to the left, 240 up to the left, 300 up to the right (rows counted downwards).
class FanWinds {
public:
    FanWinds() = delete;

    // The farthest a wind reaches, in cells.
    static constexpr int kMaxReach = 20;

    struct Fan {
        PlateIdx cell;
        // The empty cells its wind covers (0 when it is off or blocked at once).
        int reach = 0;
    };

    // Clears the wind of every valid empty cell, then lets every fan blow, rows from the last in
    // use up to the first and columns from the left, so that a fan scanned later sets the
    // direction of a cell that two winds cross. The last cell of a wind (before a bubble or the
    // edge) counts in its reach but carries no direction: the shot stops being carried there.
    // Returns the fans in scan order; changes nothing while the last scan found no fan.
    static std::vector<Fan> blow(BoardGrid& grid);

    // The next cell along a direction (any other direction gives (-1, -1)).
    static PlateIdx stepFrom(const PlateIdx& cell, int direction);
};
