#pragma once

#include <array>
#include <string>
#include <vector>

#include "MadeLevel.h"
#include "board/BubbleColors.h"
#include "board/BubbleData.h"
#include "level_data/BubbleConfigData.h"
#include "level_data/DefeatThrowData.h"

// The level definition that the game's reader of a format is meant to make of a made level's file:
// the statics of the level data that the format's reader sets. The writers say what they mean by
// it; `readBack` takes what the reader made, so that the two can be compared.
struct MadeDefinition {
    LevelFormat format = LevelFormat::Keyword;
    int mode = 0;
    int columns = 0;
    int rows = 0;
    int startLine = 0;
    int moveLimit = 0;
    std::vector<int> starScores;
    std::vector<float> boosterFills;
    std::vector<int> randomColours;
    std::vector<int> orderColours;
    // Keyword format.
    std::vector<std::vector<int>> codes;
    std::vector<std::vector<int>> layerCodes;
    // Line format.
    std::vector<BubbleData> records;
    std::array<std::vector<int>, 13> groupColours;
    // XML format.
    std::vector<BubbleConfigData> configs;
    DefeatThrowData villain;

    // What every reader sets of the level's own settings: its format, goal, size, shots, and the
    // star ladder of the text formats (a third, two thirds and all of the three-star score).
    static MadeDefinition settingsOf(const MadeLevel& level);
    // What the level data holds now, as the reader of the format set it.
    static MadeDefinition readBack(LevelFormat format);
    // Colour numbers as the level data holds them.
    static std::vector<BubbleColors> asColours(const std::vector<int>& colours);
    // The first difference, in words; empty when the two are the same.
    static std::string difference(const MadeDefinition& meant, const MadeDefinition& read);
};
