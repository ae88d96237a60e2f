#pragma once

#include <cstdint>
#include <vector>

#include "level_data/BubbleConfigData.h"
#include "level_data/FieldPoint.h"

// The villain of a JSON level (mode 4).
struct DefeatData {
    std::int32_t bossLife = 0;       // hits the villain takes before it is beaten
    std::int32_t glowwormRate = 0;   // base percent for bubbles whose colour is drawn at random
    std::vector<std::vector<FieldPoint>> routes;
    std::vector<BubbleConfigData> spawnTemplates; // cells the villain may create
    std::vector<std::int32_t> spawnWeights;       // percent weight of the template at the same index
    FieldPoint bossPosition;                      // cell of the boss (kind 52)
};
