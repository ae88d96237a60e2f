/*
 * Pins the estimate of text size that is made from code points and font size alone, then checks
 * that the text nodes take their content size from it. The first test feeds strings straight to
 * TextMetrics; the second changes a node's string, outline and area and reads the size after each
 * step, so its steps build on one another.
 */
#include <gtest/gtest.h>

#include "engine/ScreensTestSupport.h"
#include "engine/base/TextMetrics.h"
#include "engine/scene/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

namespace engine::test {
namespace {

TEST(TextMetrics, WidthsFollowTheClassesOfTheCodePoints)
{
    struct Case {
        const char* text;
        float width;   // in font sizes
        int lines;
    };
    // The rows imply 0.5 for plain letters and digits, 0.3 for spaces and punctuation, 0.6 for
    // accented Latin and for each invalid byte, and 1 for CJK. So "a, b!" is 1.9 wide, or 38 at
    // size 20. A trailing newline opens a second line, but empty text has none.
    const Case cases[] = {
        {"", 0.0f, 0},
        {"Ab9", 1.5f, 1},
        {"a, b!", 0.5f + 0.3f + 0.3f + 0.5f + 0.3f, 1},
        {"\xE4\xB8\xAD\xE6\x96\x87", 2.0f, 1},                  // two CJK characters
        {"\xC3\xA9t\xC3\xA9", 0.6f + 0.5f + 0.6f, 1},           // accented Latin
        {"e\xCC\x81", 0.5f, 1},                                 // a combining accent adds nothing
        {"one\ntwo three", 0.5f * 8 + 0.3f, 2},                 // the widest line counts
        {"a\n", 0.5f, 2},
        {"\xFF\xFE", 1.2f, 1},                                  // invalid bytes count as other
    };
    for (const Case& c : cases) {
        Size size = TextMetrics::measure(c.text, 20.0f);
        EXPECT_NEAR(size.width, c.width * 20.0f, 1e-3f) << c.text;
        // A line is 1.2 font sizes high: 24 at size 20.
        EXPECT_NEAR(size.height, c.lines * 24.0f, 1e-3f) << c.text;
    }
    // The third argument widens the box on both sides: 2 * 0.5 * 10 + 2 * 2 = 14 wide, and 12 + 4
    // = 16 high.
    EXPECT_EQ(TextMetrics::measure("ab", 10.0f, 2.0f), Size(14.0f, 16.0f));
    // The literal is split because a hex escape takes every hex digit that follows, and "a" is
    // one.
    EXPECT_EQ(TextMetrics::codePointCount("\xE4\xB8\xAD" "a"), 2u);
}

using TextSizeTest = ScreensTest;

TEST_F(TextSizeTest, LabelsFollowTheirTextUnlessGivenAnArea)
{
    ui::Text* text = ui::Text::create("12345", "bird/reachall_west.ttf", 40.0f);
    EXPECT_EQ(text->getContentSize(), Size(100.0f, 48.0f));
    text->setString("1");
    EXPECT_EQ(text->getContentSize(), Size(20.0f, 48.0f));
    text->enableOutline(Color4B::BLACK, 2);
    // An outline of 2 adds 4 to the width of 20 and to the height of 48.
    EXPECT_EQ(text->getContentSize(), Size(24.0f, 52.0f));
    // From here on the given area is the content size, and a longer string no longer changes it.
    text->setTextAreaSize(Size(300.0f, 60.0f));
    text->setString("a much longer text");
    EXPECT_EQ(text->getContentSize(), Size(300.0f, 60.0f));

    Label* label = Label::createWithSystemFont("Ab", "Arial", 50.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 50.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 60.0f);

    // The font size comes from size=48. The lineHeight of 56 plays no part in the height, which is
    // that of measure() at 48.
    writeAsset("fonts/score.fnt", "info face=\"score\" size=48 bold=0\ncommon lineHeight=56\n");
    ui::TextBMFont* bitmap = ui::TextBMFont::create("100", "fonts/score.fnt");
    EXPECT_FLOAT_EQ(bitmap->getFontSize(), 48.0f);
    EXPECT_EQ(bitmap->getContentSize(), TextMetrics::measure("100", 48.0f));
    EXPECT_FLOAT_EQ(bitmap->getContentSize().width, 72.0f);
    EXPECT_FLOAT_EQ(ui::TextBMFont::create("1", "fonts/none.fnt")->getFontSize(), ui::TextBMFont::kDefaultFontSize);
}

} // namespace
} // namespace engine::test
