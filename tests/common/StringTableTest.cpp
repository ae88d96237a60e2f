/*
 * Checks the table of scrambled strings built into the program against the plain source files, and
 * the tool that builds it. One reader collects each numbered line of the sources; the tests use
 * the result to verify the sources themselves and then every slot of the table. The last fixture
 * runs the tool on small sources and looks at its exit status and error text.
 */
#include "common/StringTable.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "common/Language.h"
#include "common/ScrambleKeys.h"
#include "CommonTestSupport.h"

using common_test::CommonTest;

namespace {

struct Definition {
    // File name and line number, used only in failure messages.
    std::string place;
    std::string text;
};

// Reads the plain sources the way the build step does: "<entry>\t<text>", headings otherwise.
std::multimap<int, Definition> readSources()
{
    // A multimap keeps repeated entries, which a map would drop before they could be compared.
    std::multimap<int, Definition> entries;
    for (const auto& file : std::filesystem::directory_iterator(GAME_SOURCE_DIR "/assets/strings")) {
        if (file.path().extension() != ".txt") {
            continue;
        }
        std::ifstream in(file.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // The cast matters: isdigit is undefined for negative values, which bytes above ASCII
            // can have as plain char.
            if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) {
                continue;
            }
            const std::size_t tab = line.find('\t');
            // ASSERT_NE cannot be used in a function that returns a value, so the bad line is
            // reported here and skipped below.
            EXPECT_NE(tab, std::string::npos) << file.path() << ":" << number;
            if (tab == std::string::npos) {
                continue;
            }
            entries.emplace(std::stoi(line.substr(0, tab)),
                Definition{file.path().filename().string() + ":" + std::to_string(number), line.substr(tab + 1)});
        }
    }
    return entries;
}

TEST(StringTableSource, EveryEntryHasOneTextAndFitsItsSlot)
{
    const auto entries = readSources();
    ASSERT_FALSE(entries.empty());
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        EXPECT_GE(it->first, 0) << it->second.place;
        EXPECT_LT(it->first, kStringTableEntries) << it->second.place;
        EXPECT_LE(it->second.text.size(), 63u) << it->second.place << ": " << it->second.text;
        // A name that screens of several areas share may stand in each of their files, alike.
        const auto [first, last] = entries.equal_range(it->first);
        for (auto other = first; other != last; ++other) {
            EXPECT_EQ(other->second.text, it->second.text)
                << "entry " << it->first << " again at " << other->second.place;
        }
    }
}

TEST(StringTableSource, TheProgramHoldsExactlyTheSourceTexts)
{
    const auto entries = readSources();
    // Walks every slot and not just the defined ones, so a gap in the sources must read as empty.
    for (int entry = 0; entry < kStringTableEntries; ++entry) {
        const auto it = entries.find(entry);
        EXPECT_EQ(stringTableEntry(entry), it == entries.end() ? "" : it->second.text) << "entry " << entry;
    }
    EXPECT_TRUE(StringTable::isUnscrambled());
}

TEST(StringTableLookup, NumbersOutsideTheTableAreEmpty)
{
    EXPECT_EQ(stringTableEntry(-1), "");
    EXPECT_EQ(stringTableEntry(kStringTableEntries), "");
}

TEST(StringTableLookup, RestoringTwiceDoesNotScrambleAgain)
{
    // This lookup already restores the table, which makes the call below the second time.
    const std::string before = stringTableEntry(2);
    StringTable::unscramble();
    EXPECT_EQ(stringTableEntry(2), before);
}

class StringTableBuildStep : public CommonTest {
protected:
    // In this mode the output path comes before the input. Error text goes to a file for errors()
    // to read.
    int scramble(const std::string& source)
    {
        const std::string input = folder.file("strings.txt");
        std::ofstream(input) << source;
        return common_test::runTextScramble("strings " + folder.file("out.cpp") + " " + input + " 2>"
                                            + folder.file("errors.txt"));
    }
    std::string errors() { return engine_test::readFile(folder.file("errors.txt")); }
};

TEST_F(StringTableBuildStep, FailsOnAnEntryDefinedTwice)
{
    EXPECT_NE(scramble("## Shared\n2\tpanel\n## Later\n2\tother\n"), 0);
    EXPECT_NE(errors().find("already defined"), std::string::npos) << errors();
    // The same name listed by two areas is one entry.
    EXPECT_EQ(scramble("## Shared\n2\tpanel\n## Later\n2\tpanel\n"), 0) << errors();
}

TEST_F(StringTableBuildStep, FailsOnATextTooLongOrANumberOutside)
{
    // 64 characters is one too many; the 63 in the last case just fit.
    EXPECT_NE(scramble("5\t" + std::string(64, 'x') + "\n"), 0);
    EXPECT_NE(scramble("3800\tpanel\n"), 0);
    // A space after the number is no substitute for the tab.
    EXPECT_NE(scramble("7 panel\n"), 0);
    EXPECT_EQ(scramble("## Fine\n5\t" + std::string(63, 'x') + "\n6\tpanel\n"), 0) << errors();
}

} // namespace
