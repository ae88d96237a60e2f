/*
 * Feeds broken, cut and oversized level texts to the readers of the level formats and checks that
 * the static level data stays usable. Each format has a row in a table with a sample file and a
 * call of its parser, and the truncation and corruption tests run over all rows through
 * readAndCheck. Further tests cover files that descramble into noise, sizes that disagree with the
 * rows, and repetitions far too large to build. The readers share the LevelData lists, so these
 * are reset before a reader or a case runs.
 */
#include "level_data/LevelDataTestSupport.h"

#include <cstdlib>
#include <functional>

using level_test::FieldList;
using level_test::LevelDataTest;
using level_test::plainSource;

namespace {

// The sample names the file whose text is damaged, and read passes that text to one parser with a
// fixed level number. The list tells which kind of cells the parser fills.
struct Reader {
    const char* sample;
    FieldList list;
    std::function<void(const std::string&)> read;
};

// Only rows marked Line are written back and read again in readAndCheck; the others get the check
// of the lists alone.
const Reader kReaders[] = {
    {"worse/litter_10.data", FieldList::Keyword, [](const std::string& t) { LevelData::parseKeywordFormat(12, t); }},
    {"airport/import852", FieldList::Line, [](const std::string& t) { LevelData::parseLineFormat(900, t); }},
    {"candle/topic2001", FieldList::Config, [](const std::string& t) { LevelData::parseXmlLevel(2001, t.data(), t.size()); }},
    {"waitingroom/maintaining1", FieldList::Config, [](const std::string& t) { LevelData::parseJsonLevel(1, t); }},
    {"levels/level2.data", FieldList::Line, [](const std::string& t) { LevelData::parseBubbleListJson(2, t); }},
    {"levels/level3.data", FieldList::Line,
        [](const std::string& t) { LevelData::parseBubbleXmlLevel(3, t.data(), t.size(), false); }},
    {"levels/level4.data", FieldList::Line, [](const std::string& t) { LevelData::parseForeignJsonLevel(4, t, "1/2/3", false); }},
};

// What a reader leaves after any input: the lists in step, and, for the line formats, cells that a
// writer writes back and the line reader reads again as they were. A reader whose input does not
// parse leaves the level before, which the line reader sets here.
void readAndCheck(const Reader& reader, const std::string& text)
{
    // All lists are emptied and the line reader is given an empty text, so what one round leaves
    // cannot hide a failure in the next.
    LevelData::bubbleConfigDatas.clear();
    LevelData::bubbles.clear();
    LevelData::bubbleExtras.clear();
    LevelData::parseLineFormat(1, std::string());
    reader.read(text);
    level_test::expectConsistentLists();
    if (reader.list == FieldList::Line) {
        // The cells are copied because the parse on the next line overwrites the very list they
        // come from.
        const std::vector<BubbleData> cells = LevelData::bubbleDatas;
        LevelData::parseLineFormat(1, LevelData::levelDataFile12Text(false, {}));
        // Equal sizes make the indexing below valid. A failure here leaves only this helper, and
        // the calling test goes on with its next input.
        ASSERT_EQ(LevelData::bubbleDatas.size(), cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            BubbleData written = cells[i];
            written.spare = 0; // the two texts and the spare number are no part of a line file
            written.text1.clear();
            written.text2.clear();
            EXPECT_EQ(LevelData::bubbleDatas[i], written) << i;
        }
    }
}

} // namespace

TEST_F(LevelDataTest, TruncatedSampleLevelsLeaveABuildableField)
{
    for (const Reader& reader : kReaders) {
        const std::string text = plainSource(reader.sample);
        ASSERT_FALSE(text.empty()) << reader.sample;
        // The step grows with the file, so a long sample gets at most about a hundred cuts and one
        // under 97 bytes is cut at every length. A text of 970 bytes is stepped by 11, from 0 to
        // 968, which makes 89 cuts.
        for (std::size_t length = 0; length <= text.size(); length += 1 + text.size() / 97) {
            SCOPED_TRACE(std::string(reader.sample) + " cut at " + std::to_string(length));
            readAndCheck(reader, text.substr(0, length));
        }
    }
}

TEST_F(LevelDataTest, CorruptedSampleLevelsLeaveABuildableField)
{
    // The fixed seed makes the damage repeat from run to run, so that a failing round named by the
    // trace can be run again.
    std::srand(5);
    for (const Reader& reader : kReaders) {
        const std::string text = plainSource(reader.sample);
        for (int round = 0; round < 40; ++round) {
            std::string corrupt = text;
            // Rounds change one to eight bytes in turn: round 0 one, round 7 eight, round 8 one
            // again. A byte may be hit twice or get the value it had.
            for (int flips = 0; flips < 1 + round % 8; ++flips) {
                corrupt[static_cast<std::size_t>(std::rand()) % corrupt.size()] = static_cast<char>(std::rand() % 256);
            }
            SCOPED_TRACE(std::string(reader.sample) + " round " + std::to_string(round));
            readAndCheck(reader, corrupt);
        }
        // Noise of 4096 bytes holds nothing of the format, and may hold zero bytes in the middle,
        // which the string's length carries past.
        std::string noise(4096, '\0');
        for (char& c : noise) {
            c = static_cast<char>(std::rand() % 256);
        }
        readAndCheck(reader, noise);
    }
}

TEST_F(LevelDataTest, ScrambledGarbageReadsAsALevelWithoutCells)
{
    // A file that is not scrambled with the level key (a plain file shipped by mistake) descrambles
    // into noise.
    writePlain("worse/litter_3.data", plainSource("worse/litter_3.data"));
    // The keyword reader takes the noise as a level and is left with no rows, while the XML reader
    // below refuses it and leaves its list as it was.
    LevelData::readKeywordFormatLevel(3);
    EXPECT_TRUE(LevelData::bubbles.empty());
    level_test::expectConsistentLists();
    writePlain("candle/topic2001", plainSource("candle/topic2001"));
    LevelData::readXmlLevel(2001);
    EXPECT_TRUE(LevelData::bubbleConfigDatas.empty()) << "noise does not parse: nothing changes";
}

TEST_F(LevelDataTest, OversizedFieldsAreKeptAsTheFileSaysThem)
{
    std::string wide;
    for (int i = 0; i < 5000; ++i) {
        wide += (i ? " " : "") + std::string("1");
    }
    std::string tall;
    for (int i = 0; i < 1050; ++i) {
        tall += "1 2 3 1 2 3\n";
    }
    // The header's numbers are stored as given, -3 included, and not worked out from the rows. The
    // rows are kept as well: one of 5000 numbers and 1050 of six, 1051 in all.
    LevelData::parseKeywordFormat(3, "SIZE 5000/-3\n" + wide + "\n" + tall);
    EXPECT_EQ(LevelData::bubbles.front().size(), 5000u);
    EXPECT_EQ(LevelData::bubbles.size(), 1051u);
    EXPECT_EQ(LevelData::bubbles.back().size(), 6u);
    EXPECT_EQ(LevelData::cx, 5000);
    EXPECT_EQ(LevelData::cy, -3);

    LevelData::parseXmlLevel(3, "<l width=\"5000\" height=\"-3\"/>", 30);
    EXPECT_EQ(LevelData::cx, 5000);
    EXPECT_EQ(LevelData::cy, -3);
}

TEST_F(LevelDataTest, RepetitionStopsBeforeAMillionCellsAndAtTheLastRowNumber)
{
    struct Case {
        const char* what;
        std::string level;
        std::size_t cells;
        int height;
    };
    // The closing tag is missing on purpose: each case adds its loop property and then closes the
    // level.
    const std::string twoCells = "<l width=\"2\" height=\"5\"><property name=\"elements\">A;B</property>";
    // The expected height is the field's own times the copies made: 500,000 copies of 5 rows give
    // 2,500,000, and two copies give 10. In the JSON case the cell in row 0 is repeated 500,000
    // times and the one in row 3 comes once, which makes 500,001.
    const Case cases[] = {
        // 1,000,000 cells of 2 per copy: 500,000 copies, each two rows down.
        {"xml times", twoCells + "<property name=\"loop\" value=\"2\" times=\"2000000000\"/></l>", 1000000, 2500000},
        // A second copy two billion rows down is the last one a row number can hold.
        {"xml rows", twoCells + "<property name=\"loop\" value=\"2000000000\" times=\"3\"/></l>", 4, 10},
        {"json repeat",
            "{\"gl\":2,\"g\":[{\"p\":[0,0],\"b\":[{\"id\":0}]},{\"p\":[0,3],\"b\":[{\"id\":0}]}],"
            "\"gmp\":{\"cd\":{\"repeat\":2000000000}}}",
            500001, 2000000},
    };
    for (const Case& c : cases) {
        // The cases share static data, so without the reset a reader that changed nothing would be
        // judged by the case before.
        level_test::resetLevelData();
        // The first character picks the parser: XML texts begin with an angle bracket and the JSON
        // one with a brace.
        if (c.level[0] == '<') {
            LevelData::parseXmlLevel(2001, c.level.data(), c.level.size());
        } else {
            LevelData::parseJsonLevel(1, c.level);
        }
        EXPECT_EQ(LevelData::bubbleConfigDatas.size(), c.cells) << c.what;
        EXPECT_EQ(LevelData::cy, c.height) << c.what;
    }
}
