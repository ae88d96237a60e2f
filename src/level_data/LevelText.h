#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The small text rules every level reader shares. Splitting keeps empty pieces, the way the
// settings-string splitter does with dropEmpty false, but hands out views into the text so that a
// large level file is not copied piece by piece.
namespace level_text {

// Pieces between every occurrence of `delimiter`; an empty text gives one empty piece.
void split(std::string_view text, char delimiter, std::vector<std::string_view>& pieces);
std::vector<std::string_view> split(std::string_view text, char delimiter);

// Pieces between runs of any of `delimiters`, empty pieces dropped.
std::vector<std::string_view> splitRuns(std::string_view text, std::string_view delimiters);

// Like the C library's atoi (leading blanks, an optional sign, digits up to the first other
// character, no digits gives 0), except that a value past the int range saturates instead of
// being undefined.
std::int32_t toInt(std::string_view text);

// Like atof on the piece: leading blanks, then the longest number; 0 when there is none.
double toDouble(std::string_view text);

// A float or double truncated toward zero into the int range; NaN gives 0.
std::int32_t truncToInt(double value);

} // namespace level_text
