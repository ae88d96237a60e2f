/*
 * Checks the shipped text tables with the lookup calls the game uses, then the table mode of the
 * scramble tool by its exit status and output. The first fixture points the engine's search path
 * at the built resources before loading the main table, and teardown restores the old path, since
 * the engine object holding it outlives the test. The second fixture runs the tool on a small
 * source and reads the result back with TextTable, so writer and reader are tested against each
 * other.
 */
#include <fstream>

#include "common/Language.h"
#include "common/TextTable.h"
#include "CommonTestSupport.h"

using common_test::CommonTest;

namespace {

// The text tables as the build ships them, read through the game's search path.
class ShippedTexts : public CommonTest {
protected:
    void SetUp() override
    {
        CommonTest::SetUp();
        savedSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        TextTable::clearCache();
        loadLanguageTable();
    }
    void TearDown() override
    {
        TextTable::clearCache();
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
        CommonTest::TearDown();
    }
    std::vector<std::string> savedSearchPaths;
};

TEST_F(ShippedTexts, MainTableHasEnglishInEveryLanguageUntilTranslated)
{
    EXPECT_EQ(getStringById(3), "OK");
    EXPECT_EQ(getStringById(30), "Language");
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_EQ(getStringByIdForLanguage(31, language), "Confirm") << language;
    }
    // Rows nobody names are empty, and '#' arrives as a line break.
    EXPECT_EQ(getStringById(7), "");
    EXPECT_NE(getStringById(391).find('\n'), std::string::npos);
}

TEST_F(ShippedTexts, FeatureTablesShip)
{
    const struct {
        const char* file;
        int row;
        const char* text;
    } cases[] = {
        {"europe_sales.csv", 3, "OK"},
        {"europe_treasure_wheel.csv", 22, "Free"},
        {"europe_asia_journey.csv", 0, "Asia Journey"},
        {"europe_treasure_express.csv", 12, "Tickets:"},
        {"europe_flower_sale.csv", 0, "Flower Sale"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextTable::getString(c.file, c.row), c.text) << c.file;
    }
}

class TextTableBuildStep : public CommonTest {
protected:
    // Returns the tool's result, 0 for success. The temporary stream closes at the end of its
    // statement, so the source is on disk before the tool starts.
    int scramble(const std::string& source, const std::string& maxRows = "")
    {
        const std::string input = folder.file("table.tsv");
        std::ofstream(input) << source;
        return common_test::runTextScramble("table " + input + " " + folder.file("table.csv") + " " + maxRows
                                            + " 2>/dev/null");
    }
};

TEST_F(TextTableBuildStep, RefusesARowTwiceOrBeyondTheTable)
{
    EXPECT_NE(scramble("## a\n1\tone\n1\tagain\n"), 0);
    EXPECT_NE(scramble("620\ttoo far\n", "620"), 0);
    // After the row number, 31 tabs put the x in cell 30, one past the last language, 29.
    EXPECT_NE(scramble(std::string("0") + std::string(31, '\t') + "x\n"), 0);
    ASSERT_EQ(scramble("## fine\n2\ttwo\tdeux\n", "620"), 0);

    std::ifstream in(folder.file("table.csv"), std::ios::binary);
    const engine::Data bytes((std::istreambuf_iterator<char>(in)), {});
    const auto rows = TextTable::parse(bytes);
    // Only row 2 is named, yet rows 0 and 1 are filled in to keep row numbers equal to positions.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], TextTable::Row{""});
    ASSERT_EQ(rows[2].size(), static_cast<std::size_t>(kLanguageCount));
    EXPECT_EQ(rows[2][0], "two");
    EXPECT_EQ(rows[2][1], "deux");
    // The source gives no third cell, so the tool copies the first one into it.
    EXPECT_EQ(rows[2][2], "two");
}

} // namespace
