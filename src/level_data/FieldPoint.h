#pragma once

// A position on the field in cell units, as the JSON villain data and the card layouts give it.
struct FieldPoint {
    float x = 0.0f; // column
    float y = 0.0f; // row

    bool operator==(const FieldPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const FieldPoint& other) const { return !(*this == other); }
};
