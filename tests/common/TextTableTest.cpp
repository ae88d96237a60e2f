/*
 * Checks how text tables are parsed, cached and looked up by language, along with thousands
 * separators and the language picker. Format tests scramble plain text in memory and hand it
 * straight to the parser. Table tests write scrambled files into a temporary resource folder and
 * read them through the engine's search path. Feature tables are held one file at a time and read
 * on demand, while the main table must be loaded by a call before its lookups.
 */
#include "common/TextTable.h"

#include <filesystem>
#include <fstream>

#include "common/Language.h"
#include "common/ScrambleKeys.h"
#include "CommonTestSupport.h"

using common_test::CommonTest;
using Rows = std::vector<TextTable::Row>;

namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";

// scramble works in place on the bytes, so the plain text is copied first.
engine::Data scrambled(const std::string& plain)
{
    engine::Data bytes(plain.begin(), plain.end());
    TextTable::scramble(bytes);
    return bytes;
}

TEST(TextTableFormat, ReadsRowsOfTabSeparatedCellsAfterTheByteOrderMark)
{
    // A final line feed ends a row and does not open another: a tab and two line feeds give a row
    // of two empty cells and a row of one. In the last case the first three bytes, "a", tab and
    // "b", are skipped as if they were the mark, which leaves a tab and "c": an empty cell and
    // "c".
    const struct {
        const char* name;
        std::string plain;
        Rows expected;
    } cases[] = {
        {"two rows", kByteOrderMark + "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
        {"hash is a line break", kByteOrderMark + "x#y\n", {{"x\ny"}}},
        {"last line without LF", kByteOrderMark + "a\nb\tc", {{"a"}}},
        {"CR stays", kByteOrderMark + "a\r\n", {{"a\r"}}},
        {"empty cells", kByteOrderMark + "\t\n\n", {{"", ""}, {""}}},
        {"only the mark", kByteOrderMark, {}},
        {"shorter than the mark", "\xEF\xBB", {}},
        {"mark bytes are skipped unread", "a\tb\tc\n", {{"", "c"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextTable::parse(scrambled(c.plain)), c.expected) << c.name;
    }
}

TEST(TextTableFormat, SeparatesThousands)
{
    // The sign does not count as a digit: -123 stays whole and -1234 is cut after the 1. The last
    // value is the largest 32-bit int.
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {100000, "100,000"},
        {-123, "-123"}, {-1234, "-1,234"}, {2147483647, "2,147,483,647"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextTable::formatThousands(c.value), c.text) << c.value;
    }
    EXPECT_EQ(TextTable::formatThousandsText("12345"), "12,345");
    EXPECT_EQ(TextTable::formatThousandsText(""), "");
}

// Table files written into the test's own resource folder.
class TextTables : public CommonTest {
protected:
    void SetUp() override
    {
        CommonTest::SetUp();
        savedSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({folder.path()});
        // Tables are looked up in this subfolder of the search path. It has to exist before
        // writeTable runs, since an output stream creates no folders.
        std::filesystem::create_directories(folder.file("cursor"));
        TextTable::clearCache();
    }
    void TearDown() override
    {
        TextTable::clearCache();
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
        CommonTest::TearDown();
    }

    // The mark is scrambled together with the text. Truncating lets a test replace a table with a
    // shorter one.
    void writeTable(const std::string& name, const std::string& plain)
    {
        const engine::Data bytes = scrambled(kByteOrderMark + plain);
        std::ofstream out(folder.file("cursor/" + name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<std::string> savedSearchPaths;
};

TEST_F(TextTables, FeatureTableAnswersInTheCurrentLanguage)
{
    writeTable("europe_sales.csv", "a\tb\nc\td\n");
    EXPECT_EQ(TextTable::getString("europe_sales.csv", 0), "a");
    // Language 1 selects the second cell, so row 1 now gives "d" where language 0 would give "c".
    setLanguage(1);
    EXPECT_EQ(TextTable::getString("europe_sales.csv", 1), "d");
    // A language beyond the row's cells reads as empty.
    setLanguage(7);
    EXPECT_EQ(TextTable::getString("europe_sales.csv", 1), "");
}

TEST_F(TextTables, FeatureTableHoldsOneFileAndRereadsOnAMiss)
{
    writeTable("europe_sales.csv", "first\nsecond\n");
    writeTable("europe_flower_sale.csv", "flower\n");
    EXPECT_EQ(TextTable::getString("europe_sales.csv", 1), "second");
    EXPECT_EQ(TextTable::lastLangFile, "europe_sales.csv");

    // Held rows come from memory: a changed file is not seen while the row is held.
    writeTable("europe_sales.csv", "changed\nsecond\n");
    EXPECT_EQ(TextTable::getString("europe_sales.csv", 0), "first");
    // A row beyond the held rows rereads the file.
    EXPECT_EQ(TextTable::getString("europe_sales.csv", 3), "");
    // The reread found no row 3 either, but it replaced the held rows, so the change to row 0
    // shows now.
    EXPECT_EQ(TextTable::getString("europe_sales.csv", 0), "changed");

    EXPECT_EQ(TextTable::getString("europe_flower_sale.csv", 0), "flower");
    EXPECT_EQ(TextTable::lastLangFile, "europe_flower_sale.csv");
    // One row and not three: the new file replaces the rows of the old one.
    EXPECT_EQ(TextTable::allLines.size(), 1u);

    EXPECT_EQ(TextTable::getString("europe_flower_sale.csv", -1), "");
    EXPECT_EQ(TextTable::getString("missing.csv", 0), "");
}

TEST_F(TextTables, MainTableServesEveryLanguageWithoutReloading)
{
    std::string row0;
    for (int language = 0; language < kLanguageCount; ++language) {
        // Builds one cell for each language, text0 to text29, so an answer names the cell it came
        // from.
        row0 += (language ? "\t" : "") + std::string("text") + std::to_string(language);
    }
    writeTable("europe.csv", row0 + "\nsecond#line\n");
    loadLanguageTable();
    EXPECT_EQ(getStringById(0), "text0");
    setLanguage(5);
    EXPECT_EQ(getStringById(0), "text5");
    EXPECT_EQ(getStringByIdForLanguage(0, 29), "text29");
    EXPECT_EQ(getStringByIdForLanguage(1, 0), "second\nline");
    // Language 5 is still set and this row has one cell. The lookup does not fall back to language
    // 0; filling untranslated cells is the build tool's work.
    EXPECT_EQ(getStringById(1), "");
}

TEST_F(TextTables, OutsideIdsAndLanguagesReadAsEmptyOrDefault)
{
    writeTable("europe.csv", "zero\tnull\n");
    loadLanguageTable();
    EXPECT_EQ(getStringById(-1), "");
    EXPECT_EQ(getStringById(kLanguageTableRows), "");
    EXPECT_EQ(getStringByIdForLanguage(0, -1), "");
    EXPECT_EQ(getStringByIdForLanguage(0, kLanguageCount), "");

    // A strange saved language (the host app's -1, an old or corrupt store) reads as language 0.
    for (int saved : {-1, 30, 1000}) {
        // Written straight to the store, because setLanguage refuses such values.
        engine::UserDefault::getInstance()->setIntegerForKey("europe_index", saved);
        EXPECT_EQ(getLanguage(), 0) << saved;
        EXPECT_EQ(getStringById(0), "zero") << saved;
        EXPECT_EQ(getLanguagePickerPos(), 0) << saved;
    }
    // And such a value is never saved.
    setLanguage(1);
    setLanguage(-1);
    setLanguage(30);
    EXPECT_EQ(getLanguage(), 1);
}

TEST_F(TextTables, MainTableLargerThanItsRoomIsCut)
{
    // Each cell names its own position, "row:cell". With five rows and three cells too many, the
    // last one kept must be 619:29, the corner of 620 rows by 30 languages.
    std::string plain;
    for (int row = 0; row < kLanguageTableRows + 5; ++row) {
        for (int cell = 0; cell < kLanguageCount + 3; ++cell) {
            plain += (cell ? "\t" : "") + std::to_string(row) + ":" + std::to_string(cell);
        }
        plain += '\n';
    }
    writeTable("europe.csv", plain);
    loadLanguageTable();
    EXPECT_EQ(getStringByIdForLanguage(kLanguageTableRows - 1, kLanguageCount - 1), "619:29");
    EXPECT_EQ(getStringById(kLanguageTableRows), "");
}

TEST_F(TextTables, MissingMainTableGivesEmptyTexts)
{
    writeTable("europe.csv", "old\n");
    loadLanguageTable();
    std::filesystem::remove(folder.file("cursor/europe.csv"));
    // Loading must drop the earlier rows even when there is no file to replace them.
    loadLanguageTable();
    EXPECT_EQ(getStringById(0), "");
}

class LanguagePicker : public CommonTest {};

// Position 0 belongs to language 0 and to anything out of range, such as position 30; the other
// languages share positions 1 to 29.
TEST_F(LanguagePicker, PositionsAndLanguagesAreInverse)
{
    EXPECT_EQ(getLanguagePickerPos(), 0);
    for (int language = 1; language < kLanguageCount; ++language) {
        setLanguage(language);
        const int position = getLanguagePickerPos();
        EXPECT_GE(position, 1);
        EXPECT_EQ(languageAtPickerPos(position), language) << language;
    }
    // Round trips alone would also pass if positions simply equalled languages, so one known pair,
    // 11 and 21, is fixed here.
    EXPECT_EQ(languageAtPickerPos(11), 21);
    EXPECT_EQ(languageAtPickerPos(0), 0);
    EXPECT_EQ(languageAtPickerPos(30), 0);
    setLanguage(21);
    EXPECT_EQ(getLanguagePickerPos(), 11);
}

} // namespace
