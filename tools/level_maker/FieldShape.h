#pragma once

#include <string>
#include <vector>

#include "MakerRandom.h"

// The outline of a field: which cells of a grid of rows and columns hold a bubble at the start.
// Every outline hangs from the top row: a cell that no chain of cells joins to the top row would
// fall at the first shot, so it is left out.
class FieldShape {
public:
    using Mask = std::vector<std::vector<bool>>;

    static bool isKnown(const std::string& name);
    static Mask make(const std::string& name, int columns, int rows, MakerRandom& random);

    // The cells beside a cell on the hexagonal grid (odd rows are shifted half a cell to the right
    // and hold one cell fewer), inside the grid.
    static std::vector<std::pair<int, int>> neighbours(int column, int row, int columns, int rows);
    static bool onGrid(int column, int row, int columns, int rows)
    {
        return row >= 0 && row < rows && column >= 0 && column < columns - (row % 2);
    }
    // Drops every cell that hangs from nothing.
    static void keepHanging(Mask& mask, int columns);
};
