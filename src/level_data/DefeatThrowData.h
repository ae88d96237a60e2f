#pragma once

#include <cstdint>

#include "level_data/BubbleConfigData.h"

// The boss of an XML level (mode 7). Only the XML reader writes it; the other level readers clear
// it, so that a level of another format never meets the last XML level's.
struct DefeatThrowData {
    std::int32_t bossTarget = 0;      // the goal counter of mode 7 ("boss" target count)
    std::int32_t missedShots = 0;     // never written by the level data
    std::int32_t bossAvgJumpRows = 0;
    std::int32_t badBubbleCount = 0;
    BubbleConfigData badBubble;       // the cell the boss throws
};
