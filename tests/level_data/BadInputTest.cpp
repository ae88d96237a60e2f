#include "level_data/LevelDataTestSupport.h"

#include <cstdlib>
#include <functional>

using level_test::FieldList;
using level_test::LevelDataTest;
using level_test::plainSource;

namespace {

struct Reader {
    const char* sample;
    FieldList list;
    std::function<void(const std::string&)> read;
};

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

// What a reader leaves after any input: a field the board can build. A reader whose input does
// not parse leaves the level before, which the line reader makes valid here.
void readAndCheck(const Reader& reader, const std::string& text)
{
    LevelData::bubbleConfigDatas.clear();
    LevelData::bubbles.clear();
    LevelData::bubbleExtras.clear();
    LevelData::parseLineFormat(1, std::string());
    reader.read(text);
    level_test::expectBuildableField(reader.list);
}

} // namespace

TEST_F(LevelDataTest, TruncatedSampleLevelsLeaveABuildableField)
{
    for (const Reader& reader : kReaders) {
        const std::string text = plainSource(reader.sample);
        ASSERT_FALSE(text.empty()) << reader.sample;
        for (std::size_t length = 0; length <= text.size(); length += 1 + text.size() / 97) {
            SCOPED_TRACE(std::string(reader.sample) + " cut at " + std::to_string(length));
            readAndCheck(reader, text.substr(0, length));
        }
    }
}

TEST_F(LevelDataTest, CorruptedSampleLevelsLeaveABuildableField)
{
    std::srand(5);
    for (const Reader& reader : kReaders) {
        const std::string text = plainSource(reader.sample);
        for (int round = 0; round < 40; ++round) {
            std::string corrupt = text;
            for (int flips = 0; flips < 1 + round % 8; ++flips) {
                corrupt[static_cast<std::size_t>(std::rand()) % corrupt.size()] = static_cast<char>(std::rand() % 256);
            }
            SCOPED_TRACE(std::string(reader.sample) + " round " + std::to_string(round));
            readAndCheck(reader, corrupt);
        }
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
    LevelData::readKeywordFormatLevel(3);
    level_test::expectBuildableField(FieldList::Keyword);
    writePlain("candle/topic2001", plainSource("candle/topic2001"));
    LevelData::readXmlLevel(2001);
    level_test::expectBuildableField(FieldList::Config);
}

TEST_F(LevelDataTest, OversizedFieldsStayWithinTheLimits)
{
    std::string wide;
    for (int i = 0; i < 5000; ++i) {
        wide += (i ? " " : "") + std::string("1");
    }
    std::string tall;
    for (int i = 0; i < LevelData::kMaxFieldRows + 50; ++i) {
        tall += "1 2 3 1 2 3\n";
    }
    LevelData::parseKeywordFormat(3, wide + "\n" + tall);
    EXPECT_EQ(LevelData::bubbles.front().size(), static_cast<std::size_t>(LevelData::kMaxFieldColumns));
    EXPECT_EQ(LevelData::bubbles.size(), static_cast<std::size_t>(LevelData::kMaxFieldRows));
    level_test::expectBuildableField(FieldList::Keyword);

    LevelData::parseXmlLevel(3, "<l width=\"5000\" height=\"-3\"/>", 30);
    EXPECT_EQ(LevelData::cx, LevelData::kMaxFieldColumns);
    EXPECT_EQ(LevelData::cy, 0);
}
