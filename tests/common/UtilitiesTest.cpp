/*
 * Checks small helpers: splitting strings, searching an array, drawing distinct random numbers and
 * reading saved settings. The random tests fix the engine clock, which supplies the seed, so that
 * every run draws the same values.
 */
#include "common/Utilities.h"

#include <set>
#include <stdexcept>

#include "common/SavedSettings.h"
#include "CommonTestSupport.h"

using common_test::CommonTest;
using Pieces = std::vector<std::string>;

namespace {

TEST(SplitString, CutsAtEveryDelimiterOfTheSet)
{
    // Unless empty pieces are dropped, n delimiters give n + 1 pieces: "a**b" has two and yields
    // three, and an empty text yields one empty piece.
    const struct {
        const char* text;
        const char* delimiters;
        bool dropEmpty;
        Pieces expected;
    } cases[] = {
        {"a**b", "*", false, {"a", "", "b"}},
        {"a**b", "*", true, {"a", "b"}},
        {"", "*", false, {""}},
        {"", "*", true, {}},
        {"a*", "*", false, {"a", ""}},
        {"*a", "*", false, {"", "a"}},
        {"1,2;3", ",;", false, {"1", "2", "3"}},
        {"1;,2", ",;", false, {"1", "", "2"}},
        {"no delimiter", "*", false, {"no delimiter"}},
        {"0*2*1", "*", false, {"0", "2", "1"}},
        {"***", "*", true, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitString(c.text, c.delimiters, c.dropEmpty), c.expected)
            << '"' << c.text << "\" at \"" << c.delimiters << "\" dropEmpty " << c.dropEmpty;
    }
}

TEST(SplitString, KeepsBytesAboveAsciiAndEmbeddedZeros)
{
    // The explicit length of 6 keeps the zero byte and the "y" after it; without it the string
    // would end at the zero.
    const std::string text("\xC3\xA9*x\0y", 6);
    EXPECT_EQ(splitString(text, "*", false), (Pieces{"\xC3\xA9", std::string("x\0y", 3)}));
}

TEST(SplitString, RefusesAnEmptyDelimiterSet)
{
    EXPECT_THROW(splitString("a*b", "", false), std::out_of_range);
}

TEST(NotInArray, LooksAtTheFirstCountValuesOnly)
{
    const int values[] = {4, 7, 9};
    EXPECT_EQ(notInArray(7, values, 3), 0);
    EXPECT_EQ(notInArray(5, values, 3), 1);
    // The 9 stands third, outside the two values looked at, so it counts as absent.
    EXPECT_EQ(notInArray(9, values, 2), 1);
    EXPECT_EQ(notInArray(4, values, 0), 1);
}

class DistinctRandoms : public CommonTest {};

TEST_F(DistinctRandoms, DrawsDistinctNonZeroValuesBelowTheModulus)
{
    for (int round = 0; round < 50; ++round) {
        // Moves the seed on each round, giving fifty different draws that can still be repeated.
        engine::Clock::setFixed(1700000000 + round, round * 1000);
        int values[3] = {};
        drawDistinctRandoms(values, 3, 10);
        const std::set<int> distinct(values, values + 3);
        EXPECT_EQ(distinct.size(), 3u);
        for (int v : values) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 9);
        }
    }
}

TEST_F(DistinctRandoms, SeedsFromTheWallClockInMilliseconds)
{
    engine::Clock::setFixed(1700000000, 123999);
    int first[4] = {};
    drawDistinctRandoms(first, 4, 50);
    // 123999 and 123000 microseconds are both 123 whole milliseconds, so the seed and the values
    // are the same.
    engine::Clock::setFixed(1700000000, 123000);
    int again[4] = {};
    drawDistinctRandoms(again, 4, 50);
    EXPECT_TRUE(std::equal(first, first + 4, again));
}

TEST_F(DistinctRandoms, EndsWhenMoreValuesAreAskedThanExist)
{
    // Modulus 4 allows only 1, 2 and 3. The draw must end after those three and write 0 to the
    // rest; starting from -1 shows that the zeros were really written.
    int values[6] = {-1, -1, -1, -1, -1, -1};
    drawDistinctRandoms(values, 6, 4);
    EXPECT_EQ(std::set<int>(values, values + 3), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(values[3], 0);
    EXPECT_EQ(values[5], 0);

    // None of these moduli leaves a value from 1 up to below it, so all places become 0.
    for (int modulus : {1, 0, -3}) {
        int none[2] = {-1, -1};
        drawDistinctRandoms(none, 2, modulus);
        EXPECT_EQ(none[0], 0) << modulus;
        EXPECT_EQ(none[1], 0) << modulus;
    }
}

class SavedSettings : public CommonTest {};

TEST_F(SavedSettings, ReadDefaultsUntilWritten)
{
    EXPECT_EQ(getSavedInt("levelId", 1), 1);
    // The default is a number, and any value but 0 counts as true.
    EXPECT_TRUE(getSavedBool("hasRun", 2));
    EXPECT_FALSE(getSavedBool("hasRun", 0));
    setSavedInt("levelId", 42);
    setSavedBool("hasRun", false);
    EXPECT_EQ(getSavedInt("levelId", 1), 42);
    // The stored false wins over a default of 1.
    EXPECT_FALSE(getSavedBool("hasRun", 1));
}

} // namespace
