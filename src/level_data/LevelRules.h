#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "level_data/BubbleConfigData.h"

// Steps that several level readers share. The readers keep what a file says, sizes and cells out of
// any sensible range included, so that a level read and written back loses nothing; the board's
// set-up guards the values where it uses them. The only bound here is the one that keeps a
// repetition count from asking for more memory than any level could need.
namespace level_rules {

// The four charge-bar entries: the first bar from level 5 on, the second and third where the format
// turns them on; the fourth bar is never charged by a level file.
void setBoosterFills(int level, bool secondBar, bool thirdBar);

// Star scores from the three-star score: a third, two thirds and the whole, truncated.
void setStarScoresFromThird(long long third);
// The random colour groups and their global flags, empty and off.
void clearRandomGroups();

// `value` when it is larger than `height`; a row at the very end of the int range raises the height
// to the largest int rather than past it.
int heightHolding(long long row, int height);
// A 64-bit result brought into the int range.
int saturated(long long value);

// Repeats the top `sectionRows` rows `copies` times: copy c takes the cells above the section's
// end (every cell in the last copy) moved down by c × sectionRows. Returns the copies made: fewer
// than asked (and one log line) when the repeated field would pass `kMaxRepeatedCells` cells or
// hold rows past the int range.
int repeatSection(std::vector<BubbleConfigData>& cells, long long sectionRows, long long copies);

// Adds mark 1 to random plain bubbles (kind 1 without mark 1) until `count` reaches `target`, with
// the C library generator drawing indexes over the whole list as the formats prescribe. Stops
// early when no eligible bubble is left, and after a bounded number of draws marks the remaining
// eligible bubbles in order, so that a field with too few of them cannot hold the reader forever.
void addRescueMarks(std::vector<BubbleConfigData>& cells, long long count, long long target);

std::string levelFileName(const char* prefix, int level, const char* suffix = "");

} // namespace level_rules
