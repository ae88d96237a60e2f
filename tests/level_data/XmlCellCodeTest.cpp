/*
 * Checks the translation of a short cell code into a BubbleConfigData, and the small colour
 * mappings of LevelData, through tables of input and expected result. The functions under test
 * return their result, so the tests need neither a fixture nor a level file.
 */
#include <gtest/gtest.h>

#include "level_data/LevelData.h"

namespace {

struct CodeCase {
    const char* code;
    int type;
    int param;
    int colour;
    int colour2;
    std::vector<int> tops;
};

// Checks on the way that the tops carry the value -1. EXPECT is used since the ASSERT macros of
// gtest need a function returning void.
std::vector<int> topKinds(const BubbleConfigData& cell)
{
    std::vector<int> kinds;
    for (const BubbleTopData& top : cell.tops) {
        kinds.push_back(top.kind);
        EXPECT_EQ(top.value, -1);
    }
    return kinds;
}

} // namespace

TEST(XmlCellCode, EveryCodeOfTheTable)
{
    // After a colour letter a 2 adds top 1 and a second colour letter sets colour2; a third letter
    // or an unknown one is ignored, so ABC reads as AB and AZ as A. An unknown digit can fall back
    // to the plain form: M5 reads as M and Z9 as Z. The code @M is not in the table because its
    // param is drawn.
    const CodeCase cases[] = {
        {"0", 0, 0, 0, 0, {}}, {"03", 0, 0, 0, 0, {}},
        {"A", 1, 0, 1, 0, {}}, {"B", 1, 0, 3, 0, {}}, {"C", 1, 0, 4, 0, {}}, {"D", 1, 0, 6, 0, {}}, {"E", 1, 0, 2, 0, {}},
        {"A2", 1, 0, 1, 0, {1}}, {"E2", 1, 0, 2, 0, {1}}, {"AB", 1, 0, 1, 3, {}}, {"DE", 1, 0, 6, 2, {}},
        {"AZ", 1, 0, 1, 0, {}}, {"ABC", 1, 0, 1, 3, {}},
        {"@", 1, 0, 0, 0, {12}}, {"@2", 1, 0, 0, 0, {12, 1}}, {"@D", 1, 0, 0, 0, {13, 12}}, {"@X", 1, 0, 0, 0, {12}},
        {"@R", 20, 2, 0, 0, {}},
        {"+-", 19, 2, 0, 0, {}}, {"+1", 19, 0, 0, 0, {}}, {"+5", 21, 0, 0, 0, {}}, {"+", 0, 0, 0, 0, {}},
        {"-1", 19, 1, 0, 0, {}}, {"-", 0, 0, 0, 0, {}}, {"-2", 0, 0, 0, 0, {}},
        {"G", 4, 0, 0, 0, {}}, {"H", 7, 0, 0, 0, {}}, {"J", 17, 0, 0, 0, {}}, {"K", 1, 0, 9, 0, {17}},
        {"L", 11, 0, 0, 0, {}}, {"M", 12, 4, 0, 0, {}}, {"M1", 12, 0, 0, 0, {}}, {"M3", 12, 2, 0, 0, {}},
        {"M4", 12, 3, 0, 0, {}}, {"M5", 12, 4, 0, 0, {}}, {"N", 14, 0, 0, 0, {}}, {"O", 18, 0, 0, 0, {}},
        {"P", 2, 0, 0, 0, {}}, {"Q", 58, 0, 0, 0, {}}, {"R", 20, 0, 0, 0, {}}, {"R1", 20, 0, 0, 0, {}},
        {"R2", 20, 3, 0, 0, {}}, {"T", 59, 0, 0, 0, {}}, {"V", 57, 0, 0, 0, {}}, {"W", 55, 0, 0, 0, {}},
        {"X", 16, 0, 0, 0, {}}, {"Y", 56, 0, 0, 0, {}},
        {"Z", 6, 0, 0, 0, {}}, {"Z1", 60, 0, 0, 0, {}}, {"Z2", 61, 0, 0, 0, {}}, {"Z3", 62, 0, 0, 0, {}},
        {"Z4", 63, 0, 0, 0, {}}, {"Z5", 64, 0, 0, 0, {}}, {"Z6", 66, 0, 0, 0, {}}, {"Z7", 67, 0, 0, 0, {}},
        {"Z8", 15, 0, 0, 0, {}}, {"Z9", 6, 0, 0, 0, {}},
        // Codes no level file holds read as an empty cell.
        {"", 0, 0, 0, 0, {}}, {"F", 0, 0, 0, 0, {}}, {"a", 0, 0, 0, 0, {}}, {"7", 0, 0, 0, 0, {}},
        {"\n", 0, 0, 0, 0, {}},
    };
    for (const CodeCase& c : cases) {
        const BubbleConfigData cell = LevelData::parseXmlCellCode(c.code);
        EXPECT_EQ(cell.type, c.type) << '"' << c.code << '"';
        EXPECT_EQ(cell.param, c.param) << c.code;
        EXPECT_EQ(cell.colour, c.colour) << c.code;
        EXPECT_EQ(cell.colour2, c.colour2) << c.code;
        EXPECT_EQ(topKinds(cell), c.tops) << c.code;
        EXPECT_EQ(cell.x, 0);
        EXPECT_EQ(cell.y, 0);
    }
}

TEST(XmlCellCode, RandomNeedleDrawsItsDirection)
{
    std::srand(11);
    bool seen[4] = {};
    for (int i = 0; i < 200; ++i) {
        const BubbleConfigData cell = LevelData::parseXmlCellCode("@M");
        EXPECT_EQ(cell.type, 12);
        // These have to be ASSERTs: seen has four places, and a param of 4, which a plain M gives,
        // would write past its end.
        ASSERT_GE(cell.param, 0);
        ASSERT_LE(cell.param, 3);
        seen[cell.param] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST(LevelColours, ColourCodeFunctions)
{
    // The formats number colours differently: blue, 4 in the program, is 0 in the file numbers, C
    // among the letters and 2 among the JSON indexes. The inputs here that stand for no colour map
    // to 0.
    const std::pair<int, int> fileNumbers[] = {{0, 4}, {1, 1}, {2, 2}, {3, 3}, {69, 5}, {70, 6}, {4, 0}, {-1, 0}};
    for (auto [code, colour] : fileNumbers) {
        EXPECT_EQ(LevelData::mapFileNumber(code), colour) << code;
    }
    const std::pair<char, int> letters[] = {{'A', 1}, {'B', 3}, {'C', 4}, {'D', 6}, {'E', 2}, {'F', 0}, {'a', 0}};
    for (auto [letter, colour] : letters) {
        EXPECT_EQ(LevelData::colorFromLetter(letter), colour) << letter;
    }
    const std::pair<int, int> indexes[] = {{1, 1}, {2, 4}, {3, 2}, {4, 3}, {5, 5}, {0, 0}, {6, 0}};
    for (auto [index, colour] : indexes) {
        EXPECT_EQ(LevelData::colorFromJsonIndex(index), colour) << index;
    }
}
