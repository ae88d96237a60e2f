#pragma once

#include <cstdint>

// A cell address on the bubble field: a column and a row. (-1, -1) names no cell.
struct PlateIdx {
    std::int32_t column = 0;
    std::int32_t row = 0;

    // Column in the low half, row in the high half: a key for maps and sets of cells.
    std::uint64_t key() const
    {
        return static_cast<std::uint32_t>(column) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32);
    }

    bool operator==(const PlateIdx& other) const { return column == other.column && row == other.row; }
    bool operator!=(const PlateIdx& other) const { return !(*this == other); }
    PlateIdx operator+(const PlateIdx& other) const { return {column + other.column, row + other.row}; }
};
