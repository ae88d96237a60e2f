#pragma once

#include <cstdint>

// One mark laid on a cell of the XML and JSON formats. The level readers only ever produce the
// kinds 0, 1, 2, 3, 5 and 11 to 22; what a kind does is the node factory's business.
struct BubbleTopData {
    std::int32_t kind = 0;
    std::int32_t value = -1;

    bool operator==(const BubbleTopData& other) const { return kind == other.kind && value == other.value; }
    bool operator!=(const BubbleTopData& other) const { return !(*this == other); }
};
