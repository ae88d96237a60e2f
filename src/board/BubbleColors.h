#pragma once

#include <cstdint>

// The colour number of a bubble. Level files carry colours as plain numbers and some lists store
// them as they stand, so any 32-bit value can occur; the named values are the ones the game draws.
enum BubbleColors : std::int32_t {
    ColorNone = 0,
    ColorRed = 1,
    ColorYellow = 2,
    ColorGreen = 3,
    ColorBlue = 4,
    ColorPurple = 5,
    ColorPink = 6,
    // 7 and 8 are shootable colours without a name of their own.
    ColorCrown = 9,       // the crowned bubble
    ColorMatchKind4 = 10, // fixed match colour of cell kind 4
    ColorMatchKind6 = 11, // fixed match colour of cell kind 6
};
