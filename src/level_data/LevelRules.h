#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "level_data/BubbleConfigData.h"

// Steps that several level readers share, and the mends that keep a corrupt file from leaving a
// field the board cannot build.
namespace level_rules {

// The four charge-bar entries: the first bar from level 5 on, the second and third where the format
// turns them on; the fourth bar is never charged by a level file.
void setBoosterFills(int level, bool secondBar, bool thirdBar);

// Star scores from the three-star score: a third, two thirds and the whole, truncated.
void setStarScoresFromThird(long long third);
// The random colour groups and their global flags, empty and off.
void clearRandomGroups();

// Some level files carry fewer than three scores; the star bar reads three.
void padStarScores();

// A field dimension from a file, brought into 0..limit.
int clampDimension(long long value, int limit);

// Line formats: false for a cell row no field can have (it would raise the height past what the
// board can allocate); otherwise raises cy to hold the row.
bool takeLineRow(int row);
// Line formats: drop the cell records that lie outside cx × cy (a corrupt file, or cells of row 0
// moved to row -1 by a start line of 1); the board has no row for them.
void keepLineCellsInsideField();
// XML and JSON: the same for the config cells, with rows counted from the top.
void keepConfigCellsInsideField(std::vector<BubbleConfigData>& cells, int columns, int rows);

// Repeats the top `sectionRows` rows `copies` times: copy c takes the cells above the section's
// end (every cell in the last copy) moved down by c × sectionRows.
void repeatSection(std::vector<BubbleConfigData>& cells, long long sectionRows, int copies);
// The number of copies that keeps `rows` × copies and the cell count within the field limits.
int boundedCopies(long long copies, int rows, std::size_t cellCount);

// Adds mark 1 to random plain bubbles (kind 1 without mark 1) until `count` reaches `target`, with
// the C library generator drawing indexes over the whole list as the formats prescribe. Stops
// early when no eligible bubble is left, and after a bounded number of draws marks the remaining
// eligible bubbles in order, so that a field with too few of them cannot hold the reader forever.
void addRescueMarks(std::vector<BubbleConfigData>& cells, long long count, long long target);

std::string levelFileName(const char* prefix, int level, const char* suffix = "");

} // namespace level_rules
