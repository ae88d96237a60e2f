/*
 * Feeds short texts to the keyword-format parser and checks the LevelData statics that come out.
 * The fixture resets those statics before each test, but between two reads inside one test only
 * the reader itself clears anything, so values it leaves alone stay visible. A line of six or more
 * words is taken as a grid row, and a shorter one counts only when it starts with a known keyword.
 */
#include "level_data/LevelDataTestSupport.h"

using level_test::LevelDataTest;

namespace {

void parse(const std::string& text, int level = 20)
{
    LevelData::parseKeywordFormat(level, text);
}

std::vector<BubbleColors> colours(std::initializer_list<int> values)
{
    std::vector<BubbleColors> out;
    for (int v : values) {
        out.push_back(static_cast<BubbleColors>(v));
    }
    return out;
}

} // namespace

TEST_F(LevelDataTest, KeywordSettingsSetTheirStatics)
{
    // Only the last star number counts: 3000 gives 1000, 2000 and 3000, and the 500 is dropped.
    // RANDOMCOLOR goes by position, so the ones in places 1, 3 and 4 become colours 1, 3 and 4.
    // The x in OrderColor adds nothing.
    parse("MODE 3\nSIZE 11/9\nLIMIT 5/30\nSTARS 500/1000/3000\nDIFFICULT 2\n"
          "OrderColor rgbyx\nRANDOMCOLOR 1/0/1/1/0/0\n");
    EXPECT_EQ(LevelData::mode, 3);
    EXPECT_EQ(LevelData::cx, 11);
    EXPECT_EQ(LevelData::cy, 9);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 30);
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{1000, 2000, 3000}));
    EXPECT_EQ(LevelData::difficulty, 2);
    EXPECT_EQ(std::vector<BubbleColors>(LevelData::orderColors.begin(), LevelData::orderColors.end()),
        colours({1, 3, 4, 2}));
    EXPECT_EQ(LevelData::randomColors, colours({1, 3, 4}));
}

TEST_F(LevelDataTest, KeywordListsAndShortValues)
{
    // Any non-zero number switches a colour on, so the 5 in sixth place yields colour 6.
    parse("RANDOMCOLOR 0/0/0/0/0/5\nSIZE 7\nLIMIT 30\nSTARS 1/2\nOrderColor yy\nOrderColor g\n");
    EXPECT_EQ(LevelData::randomColors, colours({6}));
    EXPECT_EQ(LevelData::cx, 0) << "a size with one number is ignored";
    EXPECT_EQ(LevelData::bottomBubbleCounts, 0);
    EXPECT_TRUE(LevelData::starScores.empty()) << "a short stars line is ignored: no scores are made up";
    EXPECT_EQ(LevelData::orderColors.size(), 3u) << "a second OrderColor appends";
}

TEST_F(LevelDataTest, KeywordGridRowsNeedSixWords)
{
    parse("1 2 3 4 5\n"            // five words and no keyword: ignored
          "MODE 1 2 3 4 5\n"       // six words: a grid row, MODE reads as code 0
          "12/3 12 /3 0 5/6 7\n"
          "lonely\n\n");
    ASSERT_EQ(LevelData::bubbles.size(), 2u);
    EXPECT_EQ(LevelData::bubbles[0], (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(LevelData::mode, 0);
    // A word with nothing before its slash reads as code 0 but keeps its extra: /3 gives 0 and 3.
    EXPECT_EQ(LevelData::bubbles[1], (std::vector<int>{12, 12, 0, 0, 5, 7}));
    EXPECT_EQ(LevelData::bubbleExtras[1], (std::vector<int>{3, 0, 3, 0, 6, 0}));
}

TEST_F(LevelDataTest, KeywordCarriageReturnsAndDoubleSpacesAreHarmless)
{
    // The empty word counts towards the six; without it the last line would have five words and be
    // ignored.
    parse("LIMIT 0/30\r\n1 2 3 1 2 3\r\n1  2 3 1 2\r\n");
    EXPECT_EQ(LevelData::bottomBubbleCounts, 30);
    ASSERT_EQ(LevelData::bubbles.size(), 2u);
    EXPECT_EQ(LevelData::bubbles[0].back(), 3);
    EXPECT_EQ(LevelData::bubbles[1], (std::vector<int>{1, 0, 2, 3, 1, 2})) << "two spaces make an empty word";
}

TEST_F(LevelDataTest, KeywordRaggedRowsKeepTheirCells)
{
    parse("1 1 1 1 1 1 1\n2 2 2 2 2 2\n3 3 3 3 3 3 3 3/4 3\n");
    ASSERT_EQ(LevelData::bubbles.size(), 3u);
    EXPECT_EQ(LevelData::bubbles[1], (std::vector<int>{2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(LevelData::bubbles[2].size(), 9u);
    EXPECT_EQ(LevelData::bubbleExtras[2][7], 4);
    level_test::expectConsistentLists();
}

TEST_F(LevelDataTest, KeywordMissingFileLeavesAnEmptyGridAndKeepsTheRest)
{
    parse("MODE 5\nSIZE 11/9\nLIMIT 0/30\nSTARS 0/0/900\nDIFFICULT 3\nRANDOMCOLOR 1/1\n1 2 3 1 2 3\n");
    LevelData::tmpColors = colours({2});
    // The scratch folder holds no file for level 4, so this shows which statics a read clears
    // before any text arrives.
    LevelData::readKeywordFormatLevel(4);
    EXPECT_TRUE(LevelData::bubbles.empty());
    EXPECT_TRUE(LevelData::randomColors.empty());
    EXPECT_EQ(LevelData::difficulty, 0);
    EXPECT_EQ(LevelData::mode, 5);
    EXPECT_EQ(LevelData::cx, 11);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 30);
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{300, 600, 900}));
    EXPECT_EQ(LevelData::tmpColors, colours({2}));
    EXPECT_EQ(LevelData::boosterFills, (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(LevelDataTest, KeywordBoosterFillsByLevel)
{
    struct Case {
        int level;
        std::vector<float> fills;
    };
    // The pairs 4 and 5, then 10 and 11, sit on either side of the levels where the first and
    // third entries switch on.
    const Case cases[] = {{4, {0, 0, 0, 0}}, {5, {20, 0, 0, 0}}, {10, {20, 0, 0, 0}}, {11, {20, 0, 7, 0}}};
    for (const Case& c : cases) {
        parse("", c.level);
        EXPECT_EQ(LevelData::boosterFills, c.fills) << c.level;
    }
}

TEST_F(LevelDataTest, KeywordHugeNumbersSaturate)
{
    parse("LIMIT 0/99999999999999\nSTARS 0/0/2147483647\n");
    EXPECT_EQ(LevelData::bottomBubbleCounts, 2147483647);
    // Doubling 2147483647 before dividing by three would overflow an int.
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{715827882, 1431655764, 2147483647}));
}
