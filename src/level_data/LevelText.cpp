/*
 * Cuts level text into pieces and turns pieces into numbers. The pieces are views into the
 * caller's text, so that text must outlive them. The number functions report no errors: a piece
 * without a number reads as 0, and integer results are held at the ends of the int range.
 */
#include "level_data/LevelText.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace level_text {

void split(std::string_view text, char delimiter, std::vector<std::string_view>& pieces)
{
    // Clearing keeps the vector's capacity, so a caller can reuse one vector for many lines
    // without allocating each time.
    pieces.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(delimiter, start);
        if (end == std::string_view::npos) {
            // Also covers a text that ends in a delimiter: `start` then equals the size and substr
            // gives an empty piece. "1,,2," gives "1", "", "2" and "".
            pieces.push_back(text.substr(start));
            return;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string_view> split(std::string_view text, char delimiter)
{
    std::vector<std::string_view> pieces;
    split(text, delimiter, pieces);
    return pieces;
}

std::vector<std::string_view> splitRuns(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        // Skips a whole run, at the start of the text as well, so " a  b " gives just "a" and "b".
        // Finding nothing more means the rest is delimiters.
        start = text.find_first_not_of(delimiters, start);
        if (start == std::string_view::npos) {
            break;
        }
        std::size_t end = text.find_first_of(delimiters, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::int32_t toInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // One above the largest int, which is the magnitude of the smallest, so "-2147483648" is read
    // exactly.
    constexpr std::int64_t kLimit = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at each digit keeps the 64-bit value from overflowing however long the number
        // is. Further digits push it over again, so it stays at the cap.
        if (value > kLimit) {
            value = kLimit;
        }
    }
    if (negative) {
        value = -value;
    }
    // The lower end needs no test: the negated cap is exactly the smallest int.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

double toDouble(std::string_view text)
{
    // strtod needs a terminated text.
    std::string piece(text);
    // strtod also accepts "inf" and "nan", which truncToInt can take.
    return std::strtod(piece.c_str(), nullptr);
}

std::int32_t truncToInt(double value)
{
    // Casting NaN or a value out of range to an integer is undefined, so those cases leave before
    // the cast. 3e9 gives 2147483647 and -2.9 gives -2.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

} // namespace level_text
