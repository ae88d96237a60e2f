#pragma once

#include <string>
#include <string_view>

namespace engine {

// Locale-independent reading and writing of numbers in saved values and property lists. Only plain
// decimal text counts as a number (optional sign, digits, a point, an exponent): no hexadecimal,
// no "inf" or "nan", whatever the C library's strtod would also take.

// Reads the longest number at the start of `text` after leading blanks, like atof: "12abc" is 12.
// False when the text does not start with a number.
bool parseNumberPrefix(std::string_view text, double& value);

// Reads `text` as one number, blanks around it allowed: "12" and " -1.5e3 " read, "12abc" does not.
bool parseWholeNumber(std::string_view text, double& value);

// Truncates toward zero and saturates at the int range; NaN gives `nanValue`.
int saturatingInt(double value, int nanValue = 0);
int saturatingInt(long long value);

// The shortest decimal text that reads back as the same double ("0.1", "1e+21", "3").
std::string numberText(double value);

} // namespace engine
