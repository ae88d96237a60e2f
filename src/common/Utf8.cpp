/*
 * Converts between UTF-8 bytes, code points and UTF-16 units. Both decoders loop over decodeOne,
 * which moves its index forward on success and on failure alike, so the loops always end; they
 * differ only in what they do with a failure. Both encoders put U+FFFD in place of values that are
 * not valid code points.
 */
#include "common/Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A code point UTF-8 and UTF-16 can carry: in range and not a surrogate.
bool isScalarValue(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Decodes one sequence at `i`; returns false (and moves past one byte) when it is malformed.
bool decodeOne(const std::string& text, std::size_t& i, char32_t& codePoint)
{
    // The index must lie inside the text. The cast matters where char is signed: bytes from 0x80
    // up would otherwise be negative and fail the comparisons below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2; value = lead & 0x1F; minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3; value = lead & 0x0F; minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4; value = lead & 0x07; minimum = 0x10000;
    } else {
        // A lead byte here is either a stray continuation byte (0x80 to 0xBF) or 0xF8 and above,
        // which starts no sequence.
        ++i;
        return false;
    }
    if (i + length > text.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh. Leniently, E2 82 41 gives U+FFFD, U+FFFD and "A".
            ++i;
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // The minimum refuses overlong forms: C0 80 decodes to 0, which is below 0x80 and belongs in
    // one byte.
    if (value < minimum || !isScalarValue(value)) {
        ++i;
        return false;
    }
    i += length;
    codePoint = value;
    return true;
}

} // namespace

bool decodeUtf8(const std::string& text, std::u32string& out)
{
    out.clear();
    // A code point takes at least one byte, so this reservation is always enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t codePoint = 0;
        if (!decodeOne(text, i, codePoint)) {
            out.clear();
            return false;
        }
        out.push_back(codePoint);
    }
    return true;
}

std::u32string decodeUtf8Lenient(const std::string& text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t codePoint = 0;
        out.push_back(decodeOne(text, i, codePoint) ? codePoint : kReplacement);
    }
    return out;
}

std::string encodeUtf8(const std::u32string& codePoints)
{
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t codePoint : codePoints) {
        const char32_t c = isScalarValue(codePoint) ? codePoint : kReplacement;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // The lead byte holds the top bits and each following byte six more: U+00E9 becomes C3
            // A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string encodeUtf16(const std::u32string& codePoints)
{
    std::u16string out;
    out.reserve(codePoints.size());
    for (char32_t codePoint : codePoints) {
        char32_t c = isScalarValue(codePoint) ? codePoint : kReplacement;
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // The offset leaves 20 bits, ten for each surrogate: U+1F600 becomes 0xF600, then D83D
            // and DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 | (c >> 10));
            out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
        }
    }
    return out;
}
