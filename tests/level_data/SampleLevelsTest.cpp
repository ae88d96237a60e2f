/*
 * Reads the shipped sample levels through their readers and checks what arrives in LevelData. The
 * fixture points the file search at the resource tree; a test calls a reader by level number,
 * compares a few known values and passes expectShippedField the kind of list that reader filled.
 * The last test needs no reader: it searches the plain sources for the words and codes of the
 * formats, so a sample that loses one is noticed.
 */
#include "level_data/LevelDataTestSupport.h"

#include <set>

namespace {

using level_test::plainSource;

// The shipped sample levels, read from the built resource tree as the game reads them.
class SampleLevels : public level_test::LevelDataTest {
protected:
    // The search path is set after the base set-up, so the resource tree is what the readers
    // search, whatever the base has set before.
    void SetUp() override
    {
        LevelDataTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({GAME_RES_DIR});
    }
};

// Plain colours of the keyword cell codes (codes 1 to 5 and their gem forms 11 to 15).
std::set<int> plainColours()
{
    // A set, because the test asks how many different colours occur: codes 2 and 12 both count as
    // colour 2, and a code outside the two ranges adds nothing.
    std::set<int> colours;
    for (const auto& row : LevelData::bubbles) {
        for (int code : row) {
            if (code >= 1 && code <= 5) {
                colours.insert(code);
            } else if (code >= 11 && code <= 15) {
                colours.insert(code - 10);
            }
        }
    }
    return colours;
}

// The line format carries its colour lists as bubble colours, not as the file colour codes of its
// cells (0 blue, 69 purple, 70 pink): a 0 or 69 in a list would give the shooter or a random cell
// no colour at all.
void expectLineColourListsAreShootable(int level)
{
    // The parameter is an int so that the enum values and the plain ints of the group lists can
    // share the check. The range from ColorRed to 8 keeps out the file codes 0, 69 and 70.
    const auto shootable = [](int colour) { return colour >= ColorRed && colour <= 8; };
    for (BubbleColors colour : LevelData::randomColors) {
        EXPECT_TRUE(shootable(colour)) << "level " << level << " random colour " << colour;
    }
    for (BubbleColors colour : LevelData::tmpColors) {
        EXPECT_TRUE(shootable(colour)) << "level " << level << " order colour " << colour;
    }
    for (std::size_t group = 0; group < LevelData::lumoTapRandomColors.size(); ++group) {
        for (int colour : LevelData::lumoTapRandomColors[group]) {
            EXPECT_TRUE(shootable(colour)) << "level " << level << " group " << group << " colour " << colour;
        }
    }
}

} // namespace

TEST_F(SampleLevels, KeywordLevelsGrowFromThreeToFiveColours)
{
    // Indexed by level - 1: level 3 still has three colours, level 4 is the first with four and
    // level 8 the first with five.
    const std::size_t colourCounts[] = {3, 3, 3, 4, 4, 4, 4, 5, 5, 5};
    for (int level = 1; level <= 10; ++level) {
        setLevel(level);
        ASSERT_EQ(LevelData::chooseLevelSource(), LevelData::kSourceKeyword);
        LevelData::readKeywordFormatLevel(LevelData::currentLevel());
        // An empty field has to stop the test here, since front() on an empty vector is undefined.
        ASSERT_FALSE(LevelData::bubbles.empty()) << level;
        EXPECT_EQ(LevelData::bubbles.front().size(), 11u) << level;
        EXPECT_EQ(static_cast<int>(LevelData::bubbles.size()), LevelData::cy) << level;
        EXPECT_EQ(plainColours().size(), colourCounts[level - 1]) << level;
        EXPECT_EQ(LevelData::randomColors.size(), colourCounts[level - 1]) << level;
        EXPECT_GT(LevelData::bottomBubbleCounts, 0) << level;
        EXPECT_GT(LevelData::starScores[2], 0) << level;
        level_test::expectShippedField(level_test::FieldList::Keyword);
    }
    // The fields still hold the last level read, so this check depends on the loop ending with
    // level 10.
    EXPECT_EQ(LevelData::orderColors.size(), 4u) << "level 10 prescribes four shots";
}

TEST_F(SampleLevels, LineLevels)
{
    setLevel(851);
    ASSERT_EQ(LevelData::chooseLevelSource(), LevelData::kSourceLine);
    LevelData::readLineFormatLevel(851);
    EXPECT_EQ(LevelData::cx, 11);
    EXPECT_EQ(LevelData::cy, 14);
    EXPECT_EQ(LevelData::startLine, 1);
    EXPECT_GT(LevelData::bubbleDatas.size(), 50u);
    EXPECT_EQ(LevelData::randomColors, (std::vector<BubbleColors>{ColorRed, ColorYellow, ColorGreen, ColorBlue}));
    expectLineColourListsAreShootable(851);
    level_test::expectShippedField(level_test::FieldList::Line);

    LevelData::readLineFormatLevel(852);
    EXPECT_EQ(LevelData::mode, 3);
    EXPECT_EQ(LevelData::cy, 15);
    EXPECT_EQ(LevelData::startLine, 0);
    EXPECT_EQ(LevelData::boosterFills, (std::vector<float>{20, 10, 7, 0}));
    for (const auto& group : LevelData::lumoTapRandomColors) {
        EXPECT_GE(group.size(), 2u);
    }
    expectLineColourListsAreShootable(852);
    level_test::expectShippedField(level_test::FieldList::Line);

    LevelData::readLineFormatLevelAlt(1);
    EXPECT_EQ(LevelData::mode, 5);
    EXPECT_EQ(LevelData::cx, 12);
    expectLineColourListsAreShootable(1);
    level_test::expectShippedField(level_test::FieldList::Line);
}

TEST_F(SampleLevels, XmlLevels)
{
    struct Case {
        int level;
        int mode;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 2}, Case{3, 1}, Case{2001, 7}, Case{2002, 6}}) {
        LevelData::readXmlLevel(c.level);
        EXPECT_EQ(LevelData::mode, c.mode) << c.level;
        EXPECT_FALSE(LevelData::bubbleConfigDatas.empty()) << c.level;
        level_test::expectShippedField(level_test::FieldList::Config);
    }
    // The loop ended with level 2002, so level 2001 is read once more before its boss data and
    // rows are compared.
    LevelData::readXmlLevel(2001);
    EXPECT_EQ(LevelData::defeatThrowData.bossTarget, 12);
    EXPECT_EQ(LevelData::cy, 20) << "the top two rows are repeated twice";
    // The level number alone does not decide the source: in the keyword test the same level 2,
    // with no setBucket call, is a keyword level. With bucket 2 it is an XML level.
    setLevel(2);
    setBucket(2);
    EXPECT_EQ(LevelData::chooseLevelSource(), LevelData::kSourceXml);
}

TEST_F(SampleLevels, LevelsOfTheOtherFormats)
{
    LevelData::readJsonLevel(1);
    EXPECT_EQ(LevelData::mode, 4);
    EXPECT_EQ(LevelData::defeatData.bossLife, 20);
    EXPECT_EQ(LevelData::defeatData.spawnWeights, (std::vector<int>{25, 30, 45}));
    level_test::expectShippedField(level_test::FieldList::Config);

    LevelData::readCardLevel(1);
    EXPECT_EQ(LevelData::cards.size(), 2u);
    EXPECT_EQ(LevelData::wildCost, 700);

    LevelData::readBubbleListJson(2);
    EXPECT_FALSE(LevelData::bubbleDatas.empty());
    level_test::expectShippedField(level_test::FieldList::Line);

    // The two converters below write a file besides filling LevelData. The writable path has to be
    // the scratch folder before they run, and it is there that their output is looked for.
    engine::FileUtils::getInstance()->setWritablePath(scratch.path());
    LevelData::convertBubbleXmlLevel(3);
    EXPECT_FALSE(LevelData::bubbleDatas.empty());
    EXPECT_FALSE(engine_test::readFile(scratch.file("BubbleLevelsPopNew10/level3")).empty());
    level_test::expectShippedField(level_test::FieldList::Line);

    LevelData::convertForeignJsonLevel(4);
    EXPECT_EQ(LevelData::starScores[2], 4200);
    EXPECT_FALSE(engine_test::readFile(scratch.file("levelsMeridelUn/level4")).empty());
    level_test::expectShippedField(level_test::FieldList::Line);

    LevelData::readPlistLevel(1);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 30);
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{1000, 2000, 3000}));
}

TEST(SampleLevelSources, UseEveryKeywordPrefixPropertyAndCellCode)
{
    std::string keyword;
    for (int level = 1; level <= 10; ++level) {
        keyword += plainSource("worse/litter_" + std::to_string(level) + ".data");
    }
    for (const char* word : {"\nMODE ", "SIZE ", "LIMIT ", "STARS ", "DIFFICULT ", "OrderColor ", "RANDOMCOLOR "}) {
        EXPECT_NE(keyword.find(word), std::string::npos) << word;
    }

    const std::string line = plainSource("airport/import851") + plainSource("airport/import852") + plainSource("scroll/into1");
    // Line break and blank both matter: without the blank the search for S would be met by an SL
    // or ST line, and without the line break by an S elsewhere in a line.
    for (const char* prefix : {"\nM ", "\nL ", "\nW ", "\nS ", "\nB ", "\nSL ", "\nST ", "\nOC ", "\nRC ", "\nRG "}) {
        EXPECT_NE(line.find(prefix), std::string::npos) << prefix;
    }
    for (int group = 0; group < 13; ++group) {
        // The blank after the number keeps group 1 from being found in R10, R11 or R12.
        EXPECT_NE(line.find("\nR" + std::to_string(group) + " "), std::string::npos) << group;
    }

    std::string xml;
    for (const char* name : {"candle/topic1", "candle/topic2", "candle/topic3", "candle/topic2001", "candle/topic2002"}) {
        xml += plainSource(name);
    }
    for (const char* name : {"move", "target", "chance", "partner", "seqs", "elements", "loop", "bossAvgJumpRows",
             "badBubbleCount", "badBubble", "flyings", "coverings", "frozens", "locks", "helpers", "switchs",
             "producers", "masks", "wings", "unionCoverings", "dCoverings", "chameleons"}) {
        EXPECT_NE(xml.find(std::string("name=\"") + name + "\""), std::string::npos) << name;
    }
    for (const char* target : {"bubble:all", "baby:", "boss:", "wheel:1", "path:all"}) {
        EXPECT_NE(xml.find(target), std::string::npos) << target;
    }
    for (const char* code : {"0", "A", "B", "C", "D", "E", "A2", "AB", "@", "@D", "@M", "@R", "@2", "+-", "+1", "+5",
             "+", "-1", "-", "G", "H", "J", "K", "L", "M", "M1", "M2", "M3", "M4", "N", "O", "P", "Q", "R", "R1", "R2",
             "T", "V", "W", "X", "Y", "Z", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8"}) {
        // Asked for between two semicolons, a code must stand as a whole entry inside a list, so M
        // is not met by M1. A code at the very start or end of a list does not count.
        EXPECT_NE(xml.find(std::string(";") + code + ";"), std::string::npos) << code;
    }

    const std::string json = plainSource("waitingroom/maintaining1");
    for (const char* key : {"\"q\"", "\"gm\"", "\"gl\"", "\"c\"", "\"gmp\"", "\"ct\"", "\"cd\"", "\"repeat\"", "\"n\"",
             "\"repeatline\"", "\"bl\"", "\"glowwormRate\"", "\"rp\"", "\"rct\"", "\"rip\"", "\"rca\"", "\"ri\"",
             "\"pq\"", "\"g\"", "\"p\"", "\"b\"", "\"id\"", "\"d\"", "\"s\"", "\"sc\"", "\"fc\"", "\"sl\""}) {
        EXPECT_NE(json.find(key), std::string::npos) << key;
    }
    for (int id : {0, 3, 4, 5, 6, 7, 8, 14, 15, 16, 19, 21, 25, 26, 27, 31, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}) {
        const std::string key = "\"id\": " + std::to_string(id);
        bool found = false;
        // A search for id 4 also hits 40 to 43, so the loop goes on from hit to hit until the
        // character behind the number is not a digit. At the end of the text that character is the
        // null a string ends with, which is no digit either.
        for (std::size_t at = json.find(key); at != std::string::npos && !found; at = json.find(key, at + 1)) {
            found = !std::isdigit(static_cast<unsigned char>(json[at + key.size()]));
        }
        EXPECT_TRUE(found) << id;
    }
}
