#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// The one text metric of the engine, so that label sizes, label fitting and line splitting come
// out the same in tests, on the desktop and on every machine (no font is ever opened).
//
// Each code point of a line advances by fontSize times its width class:
//   0    combining marks (U+0300..U+036F, U+1AB0..U+1AFF, U+20D0..U+20FF, U+FE20..U+FE2F),
//        zero-width characters (U+200B..U+200F, U+FEFF) and control characters;
//   0.3  ASCII space and ASCII punctuation and symbols (every printable ASCII that is neither a
//        letter nor a digit);
//   0.5  ASCII letters and digits;
//   1.0  wide characters: Hangul, the CJK blocks, kana, full-width forms, emoji
//        (U+1100..U+115F, U+2E80..U+A4CF, U+AC00..U+D7A3, U+F900..U+FAFF, U+FE30..U+FE4F,
//        U+FF00..U+FF60, U+FFE0..U+FFE6, U+1F300..U+1F64F, U+1F900..U+1F9FF, U+20000..U+3FFFD);
//   0.6  every other code point (accented Latin, Greek, Cyrillic, Arabic, Thai, ...), and each
//        byte of invalid UTF-8.
// A line feed starts a new line; a carriage return counts as nothing. The width of a text is
// that of its widest line; its height is the number of lines times the line height,
// fontSize * 1.2. An empty text measures 0 x 0; "a\n" is two lines high.
// An outline of size s adds 2 s to both the width and the height.
class TextMetrics {
public:
    static constexpr float kLineHeightFactor = 1.2f;

    static Size measure(const std::string& utf8, float fontSize, float outlineSize = 0.0f);
    // The advance of one code point in units of the font size (the table above).
    static float widthClass(char32_t codePoint);
    static float lineHeight(float fontSize) { return fontSize * kLineHeightFactor; }
    // The number of code points (invalid bytes count one each).
    static std::size_t codePointCount(const std::string& utf8);
};

} // namespace engine
