/*
 * Reads and writes decimal numbers without the C locale, and narrows wide values to int. Both
 * parsers skip blanks, let numberLength decide by grammar how much text is a number, and pass just
 * that part to convert. The caller's value is written only on success, so a default stored in it
 * beforehand survives a failed parse.
 */
#include "engine/base/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace engine {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the decimal number at the start of `text` (no leading blanks), 0 when there is none.
std::size_t numberLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    // Digits on both sides of the point share one count, so ".5" and "5." are numbers while "-"
    // and "." are not.
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    // An exponent counts only when digits follow it: "3e" is the number 3 and the letter e.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // A second index looks ahead, so i stays before the 'e' unless a digit is found: "3e+" has
        // length 1, "3e+2" length 4.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                ++j;
            }
            i = j;
        }
    }
    return i;
}

bool convert(std::string_view number, double& value)
{
    // from_chars takes no leading '+'.
    bool negative = false;
    // One sign at most is removed here; numberLength has already refused text such as "+-5".
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    double parsed = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the double range: the nearest representable extreme, as strtod would give.
        // The exponent, when there is one, is always followed by a sign or a digit.
        const std::size_t exponent = number.find_first_of("eE");
        const bool tiny = exponent != std::string_view::npos && number[exponent + 1] == '-';
        parsed = tiny ? 0.0 : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        return false;
    }
    // Negating the parsed value keeps the sign of zero, so "-0" reads as -0.0.
    value = negative ? -parsed : parsed;
    return true;
}

} // namespace

bool parseNumberPrefix(std::string_view text, double& value)
{
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) {
        ++start;
    }
    text.remove_prefix(start);
    const std::size_t length = numberLength(text);
    return length != 0 && convert(text.substr(0, length), value);
}

bool parseWholeNumber(std::string_view text, double& value)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    // Comparing lengths rejects trailing text: "12abc" has a number of length 2 in a text of 5.
    const std::size_t length = numberLength(text);
    return length != 0 && length == text.size() && convert(text, value);
}

int saturatingInt(double value, int nanValue)
{
    // NaN must be tested first: it compares false with both limits and would reach the cast.
    if (std::isnan(value)) {
        return nanValue;
    }
    // Converting a double outside the int range is undefined behaviour, so both limits are handled
    // before the cast; 3e9 gives INT_MAX.
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

int saturatingInt(long long value)
{
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

std::string numberText(double value)
{
    // The texts "nan", "inf" and "-inf" are not accepted by the parsers above, so these values do
    // not read back.
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room; it writes no terminator, hence the end pointer below.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace engine
