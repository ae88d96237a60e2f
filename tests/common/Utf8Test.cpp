/*
 * Checks conversion between UTF-8, code points and UTF-16: the strict decoder refuses malformed
 * text as a whole, while the lenient one puts U+FFFD in its place and goes on.
 */
#include "common/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, DecodesStrictlyAndRejectsMalformedText)
{
    const struct {
        const char* name;
        std::string text;
        bool valid;
        std::u32string codePoints;
    } cases[] = {
        {"ascii", "ab", true, U"ab"},
        {"two to four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true, U"\u00E9\u20AC\U0001F600"},
        {"empty", "", true, U""},
        {"lone continuation", "a\x80", false, U""},
        {"truncated", "\xE2\x82", false, U""},
        {"overlong", "\xC0\xAF", false, U""},
        {"surrogate", "\xED\xA0\x80", false, U""},
        {"beyond unicode", "\xF4\x90\x80\x80", false, U""},
        {"invalid byte", "\xFF", false, U""},
    };
    for (const auto& c : cases) {
        // Starts filled so the test sees that a failed decode empties the output, even after a
        // good first character.
        std::u32string out = U"stale";
        EXPECT_EQ(decodeUtf8(c.text, out), c.valid) << c.name;
        EXPECT_EQ(out, c.codePoints) << c.name;
        if (c.valid) {
            EXPECT_EQ(encodeUtf8(out), c.text) << c.name;
        }
    }
}

TEST(Utf8, LenientDecodingReplacesEachBadSequence)
{
    // The literal is split because "b" would otherwise be read as part of the hex escape. The
    // truncated sequence at the end gives one replacement for each of its two bytes.
    EXPECT_EQ(decodeUtf8Lenient("a\xFF" "b\xE2\x82"), U"a\uFFFDb\uFFFD\uFFFD");
}

TEST(Utf8, EncodesUtf16WithSurrogatePairs)
{
    EXPECT_EQ(encodeUtf16(U"a\U0001F600"), u"a\U0001F600");
    EXPECT_EQ(encodeUtf16(U"\U0010FFFF").size(), 2u);
}

} // namespace
