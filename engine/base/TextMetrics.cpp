/*
 * Estimates text size from fixed width classes instead of font data. measure and codePointCount
 * walk the UTF-8 bytes through decode, which moves the index forward on success and on failure
 * alike, so their loops end on any input. Widths are summed in units of the font size and scaled
 * once at the end.
 */
#include "engine/base/TextMetrics.h"

#include <algorithm>

namespace engine {

namespace {

// Both ends are inclusive.
struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x200B, 0x200F}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

constexpr Range kWide[] = {
    {0x1100, 0x115F}, {0x2E80, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F},
    {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
};

constexpr float kNarrow = 0.3f;
constexpr float kAsciiAlnum = 0.5f;
constexpr float kOther = 0.6f;
constexpr float kWideClass = 1.0f;

template <std::size_t N>
bool inRanges(const Range (&ranges)[N], char32_t c)
{
    for (const Range& r : ranges) {
        if (c >= r.first && c <= r.last) {
            return true;
        }
    }
    return false;
}

// Decodes one code point at `i` and moves past it. A byte that does not start a well-formed
// sequence is taken alone and reported as invalid.
bool decode(const std::string& s, std::size_t& i, char32_t& out)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        out = b0;
        ++i;
        return true;
    }
    int length = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (length == 0 || i + length > s.size()) {
        ++i;
        return false;
    }
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // For C3 A9, 0xC3 gives 3, and (3 << 6) | 0x29 is U+00E9.
    char32_t c = b0 & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the bytes after it are decoded afresh: E2 followed
            // by "AB" is one invalid byte and two letters.
            ++i;
            return false;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += length;
    out = c;
    return true;
}

} // namespace

float TextMetrics::widthClass(char32_t c)
{
    // Control characters are taken out first; otherwise the ASCII branch would give them 0.3.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
        return 0.0f;
    }
    if (c < 0x80) {
        bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        return alnum ? kAsciiAlnum : kNarrow;
    }
    if (inRanges(kZeroWidth, c)) {
        return 0.0f;
    }
    if (inRanges(kWide, c)) {
        return kWideClass;
    }
    return kOther;
}

Size TextMetrics::measure(const std::string& utf8, float fontSize, float outlineSize)
{
    // This early return also leaves out the outline, so an empty text stays 0 x 0 with any
    // outlineSize.
    if (utf8.empty()) {
        return Size::ZERO;
    }
    float widest = 0.0f;
    float line = 0.0f;
    int lines = 1;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        if (!decode(utf8, i, c)) {
            line += kOther;
            continue;
        }
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        line += widthClass(c);
    }
    // The last line has no line feed to close it, so it is compared here.
    widest = std::max(widest, line);
    // A negative outline counts as none. "ab\ncde" at size 10 with outline 1 has lines of 1.0 and
    // 1.5, giving 15 + 2 by 24 + 2.
    float outline = std::max(0.0f, outlineSize) * 2.0f;
    return Size(widest * fontSize + outline, lines * lineHeight(fontSize) + outline);
}

std::size_t TextMetrics::codePointCount(const std::string& utf8)
{
    std::size_t count = 0;
    std::size_t i = 0;
    char32_t c = 0;
    while (i < utf8.size()) {
        // The result can be ignored, since a failed decode also consumes one byte and counts as
        // one.
        decode(utf8, i, c);
        ++count;
    }
    return count;
}

} // namespace engine
