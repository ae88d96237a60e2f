#pragma once

#include <cstdint>
#include <vector>

#include "level_data/BubbleTopData.h"

// One occupied cell of the XML and JSON formats, handed whole to the node factory.
struct BubbleConfigData {
    std::int32_t x = 0;       // column, 0 = leftmost
    std::int32_t y = 0;       // row, 0 = top row
    std::int32_t param = 0;   // variant of the cell kind (a direction, a frame, a size step)
    std::int32_t type = 0;    // cell kind; 0 is an empty cell
    std::int32_t colour = 0;  // BubbleColors of the cell, 0 none
    std::int32_t colour2 = 0; // second BubbleColors of a two-colour cell, 0 none
    std::vector<BubbleTopData> tops;

    bool hasTop(std::int32_t kind) const
    {
        for (const BubbleTopData& top : tops) {
            if (top.kind == kind) {
                return true;
            }
        }
        return false;
    }
    void addTop(std::int32_t kind) { tops.push_back(BubbleTopData{kind, -1}); }

    bool operator==(const BubbleConfigData& other) const
    {
        return x == other.x && y == other.y && param == other.param && type == other.type &&
               colour == other.colour && colour2 == other.colour2 && tops == other.tops;
    }
    bool operator!=(const BubbleConfigData& other) const { return !(*this == other); }
};
