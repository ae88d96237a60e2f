#pragma once

// Levels of about 1,200 cells (twelve columns, a hundred rows) in every format the readers take:
// the size of the game's largest fields. Generated, never shipped.

#include <string>

namespace bench {

constexpr int kLevelColumns = 12;
constexpr int kLevelRows = 100;
constexpr int kLevelCells = kLevelColumns * kLevelRows;

// The levels under which installLevels writes the files, by format.
constexpr int kKeywordLevel = 700;
constexpr int kLineLevel = 1700;
constexpr int kXmlLevel = 2700;
constexpr int kJsonLevel = 2800;
constexpr int kBubbleListLevel = 2900;

std::string keywordLevelText();
std::string lineLevelText();
std::string xmlLevelText();
std::string jsonLevelText();
std::string bubbleListLevelText();

// Writes the five levels, scrambled as the game ships its levels, into the scratch folder and puts
// it before the built resources in the file search.
void installLevels();

} // namespace bench
