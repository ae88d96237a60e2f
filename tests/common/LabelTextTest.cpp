/*
 * Sets texts on labels and checks the font, the scale and the line breaks that result. A text
 * first gets its font from the current language and its own characters, then its scale from the
 * label's "width*height" property, so each case sets the language before the text. Splitting
 * counts words or characters, again by language. The later fixture adds the language table, so
 * that texts can be looked up by id and pass through the same steps.
 */
#include "common/LabelText.h"

#include <cmath>

#include "common/Language.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "ScreenTestSupport.h"

using common_test::fitLabel;
using engine::Size;

namespace {

// At font size 20 an ASCII letter is 10 points wide and a line 24 points high.
std::string letters(int count)
{
    // The cast keeps the two-argument constructor from seeing a signed count. With 'x' alone the
    // width is exact: letters(20) is 200 points wide at font size 20.
    return std::string(static_cast<std::size_t>(count), 'x');
}

class LabelTextTest : public common_test::ScreenTest {};

TEST_F(LabelTextTest, FontFollowsTheLanguageUnlessTheTextIsPlainAscii)
{
    // Plain ASCII goes to the western font even in language 4, while one line break is enough to
    // move "12345" to that language's own file. The empty text counts as plain. Languages 0, 3 and
    // 10 stay with the western font for accented or Cyrillic text too.
    const struct {
        int language;
        const char* text;
        const char* font;
    } cases[] = {
        {4, "12345", "bird/reachall_west.ttf"},
        {4, "123\n45", "bird/reach4.ttf"},
        {4, "", "bird/reachall_west.ttf"},
        {0, "Caf\xc3\xa9", "bird/reachall_west.ttf"},
        {3, "\xd0\x9c\xd0\xb8\xd1\x80", "bird/reachall_west.ttf"},
        {11, "\xe4\xbd\xa0\xe5\xa5\xbd", "bird/reach11.ttf"},
        {28, "\xe4\xbd\xa0", "bird/reach28.ttf"},
        {29, "\xc3\xa9", "bird/reach29.ttf"},
        {10, "\xc3\xa9", "bird/reachall_west.ttf"},
    };
    for (const auto& c : cases) {
        setLanguage(c.language);
        // An empty property gives no box to fit, so these cases depend on the font choice alone.
        engine::ui::Text* label = fitLabel("");
        setLabelText(label, c.text);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getFontName(), c.font) << c.language << " " << c.text;
    }
    // Indices on either side of the language range fall back to the western font instead of
    // forming a file name from the number.
    EXPECT_EQ(languageFontFile(-1), "bird/reachall_west.ttf");
    EXPECT_EQ(languageFontFile(30), "bird/reachall_west.ttf");
    EXPECT_EQ(languageFontFile(16), "bird/reach16.ttf");
}

TEST_F(LabelTextTest, ScaleFitsTheCustomPropertyBox)
{
    // The scale is the smaller of box width / text width and box height / text height, then
    // capped. For 8 letters in "100*50" that is min(100/80, 50/24) = 1.25, cut to 1.05. In
    // language 29 the box height counts 1.3 times: "200*12" gives 12 * 1.3 / 24 = 0.65, below the
    // width's 2.0.
    const struct {
        int language;
        int width;  // letters at font size 20: 10 points each, 24 high
        const char* box;
        float scale;
    } cases[] = {
        {0, 20, "100*50", 0.5f},    // 200 wide into 100
        {0, 8, "100*50", 1.05f},    // may grow by 5 %, not by 25 %
        {0, 10, "100*12", 0.5f},    // the height limits
        {0, 10, "200*24", 1.0f},
        {29, 10, "200*24", 1.3f},   // 1.3 times the height, capped at 1.3
        {29, 10, "200*12", 0.65f},
        {0, 10, " 50*99px", 0.5f},  // leading digits, as the layouts were always read
        {0, 10, "100*50*7", 1.0f},
    };
    for (const auto& c : cases) {
        setLanguage(c.language);
        engine::ui::Text* label = fitLabel(c.box);
        setLabelText(label, letters(c.width));
        EXPECT_FLOAT_EQ(label->getScale(), c.scale) << c.language << " " << c.box << " " << c.width;
    }
}

TEST_F(LabelTextTest, WithoutAUsableBoxTheScaleStays)
{
    // Too short, no "*", no numbers, an empty text or a box without area: nothing to fit, and
    // never a label shrunk to nothing or scaled by a division by zero.
    const struct {
        const char* box;
        std::string text;
        float fontSize;
    } cases[] = {
        {"", letters(30), 20}, {"99", letters(30), 20}, {"100x50", letters(30), 20}, {"*5", letters(30), 20},
        {"abc*def", letters(30), 20}, {"0*50", letters(30), 20}, {"100*-4", letters(30), 20},
        {"100*50", "", 20}, {"100*50", letters(30), 0},
    };
    for (const auto& c : cases) {
        engine::ui::Text* label = fitLabel(c.box, c.fontSize);
        // 0.7 is neither the default scale nor a cap, so a fit that wrote any scale would show up
        // here.
        label->setScale(0.7f);
        setLabelText(label, c.text);
        EXPECT_FLOAT_EQ(label->getScale(), 0.7f) << c.box << " '" << c.text << "'";
    }
    // A null label is accepted; the call only has to return.
    setLabelText(nullptr, "ignored");
}

TEST_F(LabelTextTest, AShorterTextLetsTheLabelGrowBack)
{
    // The fit must start from the unscaled text each time. 40 letters are 400 wide and give
    // 100/400 = 0.25; 5 letters are 50 wide and would give 2.0, which the cap cuts to 1.05.
    // Building on the old 0.25 would leave the label small.
    engine::ui::Text* label = fitLabel("100*50");
    setLabelText(label, letters(40));
    EXPECT_FLOAT_EQ(label->getScale(), 0.25f);
    setLabelText(label, letters(5));
    EXPECT_FLOAT_EQ(label->getScale(), 1.05f);
}

TEST_F(LabelTextTest, FitToAGivenBoxIgnoresThePropertyAndTheExtraHeight)
{
    setLanguage(29);
    engine::ui::Text* label = fitLabel("1000*1000");
    setLabelText(label, letters(10));
    // The text is 100 by 24, so this box gives min(2.0, 1.0) = 1.0. With language 29's extra
    // height it would be 1.3, and with the 1000*1000 property it would reach the cap.
    fitLabelToSize(label, Size(200, 24));
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    // The extra height is left out here, but the cap of 1.3 for language 29 still holds.
    fitLabelToSize(label, Size(400, 400));
    EXPECT_FLOAT_EQ(label->getScale(), 1.3f);
    label->setScale(0.7f);
    // A box without area leaves the scale as it was, just as an unusable property does.
    fitLabelToSize(label, Size(0, 0));
    EXPECT_FLOAT_EQ(label->getScale(), 0.7f);
    fitLabelToSize(nullptr, Size(10, 10));
}

TEST_F(LabelTextTest, SplittingByWordsAndByCharacters)
{
    // Items are shared out evenly and the earlier lines take the remainder: 5 words on 3 lines go
    // 2, 2, 1. Blanks stay at the end of the line before the break, so no character is lost. More
    // lines than items give one item per line without empty lines, and a count of 1 or less
    // returns the text unchanged. In language 4 a byte that is not valid UTF-8 gives an empty
    // result.
    const struct {
        int language;
        std::string text;
        int lines;
        std::string expected;
    } cases[] = {
        {0, "one two three four five", 2, "one two three \nfour five"},
        {0, "one two three four five", 3, "one two \nthree four \nfive"},
        {0, "  lead  two", 2, "  lead  \ntwo"},
        // Leading blanks are part of the first word, not a word of their own.
        {0, "  a b c", 2, "  a b \nc"},
        {0, "  one", 2, "  one"},
        {0, "   ", 2, "   "},
        {0, "a b", 4, "a \nb"},
        {0, "one two", 1, "one two"},
        {0, "one two", 0, "one two"},
        {0, "one two", -2, "one two"},
        {0, "", 3, ""},
        // Seven characters of a script without blanks: 3, 2 and 2.
        {4, "\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b\xe4\xba\x94\xe5\x85\xad\xe4\xb8\x83", 3,
         "\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\n\xe5\x9b\x9b\xe4\xba\x94\n\xe5\x85\xad\xe4\xb8\x83"},
        {4, "ab", 5, "a\nb"},
        {4, "abc", 0, "abc"},
        {4, "a\xff" "b", 2, ""},
        {28, "a b c d", 2, "a b \nc d"},
    };
    for (const auto& c : cases) {
        setLanguage(c.language);
        EXPECT_EQ(splitTextIntoLines(c.text, c.lines), c.expected) << c.language << " '" << c.text << "' " << c.lines;
    }
}

TEST_F(LabelTextTest, LanguageQueries)
{
    for (int language = 0; language < kLanguageCount; ++language) {
        setLanguage(language);
        // This set is not the same as the languages with their own font: 29 has its own font file
        // but still breaks at blanks.
        const bool characters = language == 4 || language == 5 || language == 7 || language == 8 || language == 9 ||
                                language == 11 || language == 15 || language == 16 || language == 18 || language == 28;
        EXPECT_EQ(languageUsesSpaces(), !characters) << language;
    }
    // Plain means printable ASCII, from the blank up to "~" (0x7e). The line break and 0x7f fall
    // outside it, and the empty text passes.
    EXPECT_TRUE(isPlainAsciiText("Level 12: OK!~"));
    EXPECT_TRUE(isPlainAsciiText(""));
    EXPECT_FALSE(isPlainAsciiText("a\nb"));
    EXPECT_FALSE(isPlainAsciiText("\x7f"));
    EXPECT_FALSE(isPlainAsciiText("\xc3\xa9"));
}

class LabelTextFromTable : public LabelTextTest {
protected:
    void SetUp() override
    {
        // The base class must run first because it sets the search paths the table is loaded
        // through. The cache is then emptied so that a table from an earlier test is not used
        // again.
        LabelTextTest::SetUp();
        TextTable::clearCache();
        loadLanguageTable();
    }
};

TEST_F(LabelTextFromTable, TextsByIdComeFromTheMainTableAndBreakIntoLines)
{
    engine::ui::Text* label = fitLabel("480*200", 32);
    setLabelTextById(label, 302);
    EXPECT_EQ(label->getString(), "OK");

    setLabelTextLines(label, 305, 2);
    EXPECT_EQ(label->getString(), "This event is not \navailable right now.");
    // A text with a line break is drawn in the language's own font.
    setLanguage(29);
    setLabelTextLines(label, 305, 2);
    EXPECT_EQ(label->getFontName(), "bird/reach29.ttf");

    setLabelTextLinesFromString(label, "one two three", 3);
    EXPECT_EQ(label->getString(), "one \ntwo \nthree");

    setLanguage(0);
    // At font size 32 a letter is 16 points wide, so "OK" is 32 wide and the width limits: 10/32.
    // The height would allow more than 2.
    setLabelTextByIdFitted(label, 302, Size(10, 100));
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_FLOAT_EQ(label->getScale(), 10.0f / 32.0f);

    // An id the table lacks gives an empty text, which keeps the scale.
    setLabelTextById(label, 100000);
    EXPECT_EQ(label->getString(), "");
    EXPECT_FLOAT_EQ(label->getScale(), 10.0f / 32.0f);
}

} // namespace
