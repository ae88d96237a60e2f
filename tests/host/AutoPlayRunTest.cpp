/*
 * Checks the unattended play runs from choosing levels to judging the result. Level lists, samples
 * and plans are checked as plain functions; two tests then play real levels with playOne and read
 * the returned row. PlayReport turns such rows into text, CSV and a difficulty table,
 * SavedGameCheck compares the saved game at the end of a play with a snapshot from its start, and
 * HostOptions parses the command line that asks for a run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AutoPlayRun.h"
#include "HostOptions.h"
#include "PlayReport.h"
#include "SavedGameCheck.h"
#include "engine/ServiceTestSupport.h"
#include "engine/platform/UserDefault.h"
#include "level_data/LevelData.h"
#include "store/PurchaseLedger.h"

namespace {

TEST(AutoPlayRun, ReadsLevelListsAndRefusesWhatIsNoLevel)
{
    struct Case {
        const char* spec;
        std::vector<int> levels;
    };
    // Levels keep the order in which they were asked for, blanks after a comma are allowed, and
    // overlapping ranges give each level once: 1-3,2-4 yields 1 to 4.
    const Case good[] = {
        {"1-3", {1, 2, 3}},
        {"852", {852}},
        {"5, 1-2,2001", {5, 1, 2, 2001}},
        {"1-3,2-4", {1, 2, 3, 4}},
        {"2999-3000", {2999, 3000}},
    };
    for (const Case& c : good) {
        std::vector<int> levels;
        std::string error;
        EXPECT_TRUE(AutoPlayRun::parseLevels(c.spec, &levels, &error)) << c.spec << ": " << error;
        EXPECT_EQ(levels, c.levels) << c.spec;
    }
    // Covers both ends of the range 1 to 3000, a reversed range, half-written ranges, trailing
    // letters and lists with nothing in them. A refusal must give a reason and leave no levels
    // behind, even where part of the text could be read.
    for (const char* bad : {"0", "3001", "5-2", "a", "1-", "-4", "1-3x", "", ","}) {
        std::vector<int> levels;
        std::string error;
        EXPECT_FALSE(AutoPlayRun::parseLevels(bad, &levels, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_TRUE(levels.empty()) << bad;
    }
}

TEST(AutoPlayRun, TakesTheShippedLevelsFromTheResourceTreeByBand)
{
    engine_test::ScratchFolder folder;
    for (const char* dir : {"worse", "airport", "candle"}) {
        ASSERT_EQ(::mkdir(folder.file(dir).c_str(), 0700), 0);
    }
    // Each band's reader names its files its own way; a file of another band's name is no level.
    for (const char* file : {"worse/litter_1.data", "worse/litter_850.data", "worse/litter_851.data",
                             "airport/import851", "airport/import2000", "candle/topic2001", "candle/topic7",
                             "worse/litter_3.txt"}) {
        engine_test::writeFile(folder.file(file), "x");
    }
    // 851 counts because of airport/import851, not because of worse/litter_851.data. topic7 falls
    // outside its folder's band and litter_3.txt has the wrong ending, so neither 7 nor 3 appears.
    EXPECT_EQ(AutoPlayRun::shippedLevels(folder.path()), (std::vector<int>{1, 850, 851, 2000, 2001}));
    // A folder that does not exist is an empty list, not an error.
    EXPECT_TRUE(AutoPlayRun::shippedLevels(folder.file("nothing")).empty());
}

TEST(AutoPlayRun, ASampleIsTheSameForASeedAndTakesEveryBand)
{
    std::vector<int> levels;
    for (int level = 1; level <= 3000; ++level) {
        levels.push_back(level);
    }
    // The arguments are the levels to draw from, the wanted size and the seed. The size is a goal
    // and not a promise, which is why the check below lets it differ by two.
    const std::vector<int> sample = AutoPlayRun::sampleLevels(levels, 30, 4);
    EXPECT_EQ(sample, AutoPlayRun::sampleLevels(levels, 30, 4));
    EXPECT_NE(sample, AutoPlayRun::sampleLevels(levels, 30, 5));
    EXPECT_NEAR(static_cast<double>(sample.size()), 30.0, 2.0);
    for (auto band : {std::pair<int, int>{1, 850}, {851, 2000}, {2001, 3000}}) {
        EXPECT_TRUE(std::any_of(sample.begin(), sample.end(),
                                [&](int level) { return level >= band.first && level <= band.second; }))
            << band.first;
    }
    // A band with one shipped level keeps it; a sample of all or none is every level.
    const std::vector<int> few = {1, 2, 3, 4, 5, 6, 7, 8, 852, 2001};
    // Three of ten levels, eight of them in the first band: an even draw could easily pass over
    // 852 and 2001, each alone in its band, so finding both shows that the bands are served
    // separately.
    const std::vector<int> fewSample = AutoPlayRun::sampleLevels(few, 3, 1);
    EXPECT_NE(std::find(fewSample.begin(), fewSample.end(), 852), fewSample.end());
    EXPECT_NE(std::find(fewSample.begin(), fewSample.end(), 2001), fewSample.end());
    EXPECT_EQ(AutoPlayRun::sampleLevels(few, 0, 1), few);
    EXPECT_EQ(AutoPlayRun::sampleLevels(few, 50, 1), few);
    // Known modes: a mode of one level in a band keeps that level too.
    const std::vector<int> byMode =
        AutoPlayRun::sampleLevels(levels, 30, 4, [](int level) { return level == 1234 ? 7 : 0; });
    EXPECT_NE(std::find(byMode.begin(), byMode.end(), 1234), byMode.end());
}

TEST(AutoPlayRun, TakesEachWayOutOfALevelInTurn)
{
    // The list has only as many levels as there are ways out, so a plan that favours some of them
    // and skips others fails the count below.
    std::vector<int> levels;
    for (int level = 1; level <= kLevelExitCount; ++level) {
        levels.push_back(level);
    }
    const std::vector<AutoPlayRun::Play> plays = AutoPlayRun::levelPlays(levels, 1);
    std::vector<bool> taken(kLevelExitCount, false);
    for (const AutoPlayRun::Play& play : plays) {
        // Marking instead of counting lets a way out come more than once; only one that is never
        // planned fails the test.
        taken[static_cast<std::size_t>(play.exit)] = true;
    }
    EXPECT_EQ(std::count(taken.begin(), taken.end(), true), kLevelExitCount);
}

TEST(AutoPlayRun, AMeasuringRunPlaysEveryLevelToItsWinInTheBucketAskedFor)
{
    // The arguments after the levels are the seed, the switch for playing to the win, and the test
    // bucket.
    for (const AutoPlayRun::Play& play : AutoPlayRun::levelPlays({1, 2, 3, 4, 5, 6, 7, 8}, 1, true, 2)) {
        EXPECT_EQ(play.exit, LevelExit::WIN_CONTINUE) << play.name;
    }
    // Level 4 of test bucket 2 is the XML level's: the play reads it and records its win.
    engine_test::ScratchFolder folder;
    HostOptions options;
    options.headless = true;
    const AutoPlayRun::Play play = AutoPlayRun::levelPlays({4}, 1, true, 2).front();
    const PlayReport::Row row = AutoPlayRun::playOne(options, play, folder.path(), folder.file("save"));
    // levelSource is a static that keeps what the play just run has set, so it has to be read
    // before another play starts.
    EXPECT_EQ(LevelData::levelSource, LevelData::kSourceXml);
    EXPECT_EQ(row.outcome, "won");
    // Zero would mean that no win was recorded, as in the rows of lost plays further down.
    EXPECT_GT(row.shotsToWin, 0);
    EXPECT_LE(row.shotsToWin, row.shotsAllowed);
}

// A name the game asks for that does not ship is a finding of the play that met it, whatever else
// the play did: here the play layout, which every level opens.
TEST(AutoPlayRun, APlayReportsWhatTheGameNamedAndDidNotFind)
{
    engine_test::ScratchFolder folder;
    const std::string resources = folder.file("res");
    // The whole tree is copied so that one layout can be removed without touching the resources
    // the other tests use.
    std::filesystem::copy(GAME_RES_DIR, resources, std::filesystem::copy_options::recursive);
    std::filesystem::remove(resources + "/layouts/board/play.csb");
    HostOptions options;
    options.headless = true;
    options.resourceDir = resources;
    const AutoPlayRun::Play play = AutoPlayRun::levelPlays({1}, 1, true).front();
    const PlayReport::Row row = AutoPlayRun::playOne(options, play, folder.path(), folder.file("save"));
    EXPECT_NE(std::find(row.findings.begin(), row.findings.end(),
                        "missing: layout: cannot find \"layouts/board/play.csb\"; an empty node stands in"),
              row.findings.end())
        << ::testing::PrintToString(row.findings);

    // The shipped tree has it: the same play finds nothing missing.
    options.resourceDir.clear();
    // Uses a save folder of its own, so the first play's saved game cannot influence this one. The
    // cleared resource folder sends the host back to its default tree.
    const PlayReport::Row shipped = AutoPlayRun::playOne(options, play, folder.path(), folder.file("save2"));
    for (const std::string& finding : shipped.findings) {
        // rfind with position 0 matches only at the very start, so this tests for a prefix.
        // Findings of other kinds do not fail the test.
        EXPECT_NE(finding.rfind("missing:", 0), 0u) << finding;
    }
}

TEST(AutoPlayRun, ReadsKnownCasesOneALine)
{
    engine_test::ScratchFolder folder;
    // Holds each form a line may take: a full comment, a case with a comment and blanks after it,
    // an empty line, and a Windows line ending. None of these extras may end up in the case's
    // name, because cases are compared as whole strings.
    engine_test::writeFile(folder.file("known.txt"), "# cases being mended\nlevel 852: stuck   # the dark field\n\n"
                                                     "home 2 (level 40): ghost\r\n");
    const std::set<std::string> known = AutoPlayRun::readKnownCases(folder.file("known.txt"));
    EXPECT_EQ(known, (std::set<std::string>{"level 852: stuck", "home 2 (level 40): ghost"}));
}

TEST(PlayReport, WritesATableAPersonReadsAndCsv)
{
    PlayReport report;
    PlayReport::Row won;
    won.play = "level 1";
    won.level = 1;
    won.shotsAllowed = 25;
    won.shotsUsed = 12;
    won.outcome = "won";
    won.frames = 3000;
    won.seconds = 0.25;
    won.replay = "findings/level-0001.txt";
    report.add(won);
    // Copied from the won row, so everything not set again carries over, including level 1. That
    // is why the CSV line expected below reads "level 2,1".
    PlayReport::Row stuck = won;
    stuck.play = "level 2";
    stuck.outcome = "stuck";
    stuck.findings = {"stuck: nothing answers, \"Dim\""};
    report.add(stuck);

    const std::string text = report.text(1.0);
    EXPECT_NE(text.find("level 1"), std::string::npos);
    // The rate comes from the rows' own seconds: 6000 frames in 0.5 seconds give 12000. Dividing
    // by the 1.0 passed to text would give 6000.
    EXPECT_NE(text.find("12000 frames a second"), std::string::npos) << text;
    EXPECT_NE(text.find("findings:\n- level 2"), std::string::npos);
    const std::string csv = report.csv();
    // The header fixes the order of the columns. The replay test of the player takes the digest as
    // the last field of a row, so a column added after it would break that test.
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "play,level,mode,shots_allowed,shots_used,shots_to_win,result,stuck,seconds,frames,plan,ways_out,findings,"
              "known,replay,digest");
    // The finding contains a comma and quotes, so the field is quoted and its inner quotes are
    // doubled. The plan and the ways out were not set and stay empty between their commas.
    EXPECT_NE(csv.find("level 2,1,0,25,12,0,stuck,yes,0.250,3000,,,\"stuck: nothing answers, \"\"Dim\"\"\",no,"),
              std::string::npos)
        << csv;
    EXPECT_EQ(report.findingCount(false), 1);
    EXPECT_EQ(PlayReport::csvPathOf("out/report.txt"), "out/report.csv");
    // The dot in the folder name is not an ending: only one in the last part of the path is
    // replaced, otherwise .csv is added.
    EXPECT_EQ(PlayReport::csvPathOf("out.d/report"), "out.d/report.csv");
}

// A saved game as a play left it, in a folder of its own.
class SavedGameCheckTest : public ::testing::Test {
protected:
    // The snapshot is taken last, so level 7 and 500 coins are the state that later changes are
    // measured against.
    void SetUp() override
    {
        engine::UserDefault::openAt(folder.file("settings.db"));
        store().setIntegerForKey("levelId", 7);
        store().setIntegerForKey("goldCount", 500);
        check.atStart(folder.path());
    }
    // Runs before the members are destroyed, so the settings store is dropped while its scratch
    // folder still exists, and the next test opens a store of its own.
    void TearDown() override { engine::UserDefault::destroyInstance(); }
    engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }
    // Judges the store as it stands now, as the end of a finished play with this many wins and
    // these reported purchases. It can be called repeatedly against the same snapshot.
    std::vector<std::string> faults(int wins, const std::vector<int>& purchases = {})
    {
        return check.atEnd(wins, purchases, true);
    }

    engine_test::ScratchFolder folder;
    SavedGameCheck check;
};

TEST_F(SavedGameCheckTest, TheLevelMovesOnExactlyByTheWins)
{
    // The start was level 7: no win must leave 7 and one win must make it 8. Both a missing step
    // and a step without a win count as one fault.
    EXPECT_TRUE(faults(0).empty());
    EXPECT_EQ(faults(1).size(), 1u);
    store().setIntegerForKey("levelId", 8);
    EXPECT_TRUE(faults(1).empty());
    EXPECT_EQ(faults(0).size(), 1u);
    // An unfinished play is not held to its level.
    EXPECT_TRUE(check.atEnd(0, {}, false).empty());
}

TEST_F(SavedGameCheckTest, NoCountGoesBelowZero)
{
    for (const char* key : {"goldCount", "livesNum", "booster_count3", "dream_dice_count"}) {
        // Only one key is negative at a time and it is put back to zero afterwards, so exactly one
        // fault is expected in each round. Zero itself is allowed, and coins falling from 500 to 0
        // are no fault.
        store().setIntegerForKey(key, -1);
        const std::vector<std::string> found = faults(0);
        ASSERT_EQ(found.size(), 1u) << key;
        EXPECT_NE(found.front().find(key), std::string::npos);
        store().setIntegerForKey(key, 0);
    }
    EXPECT_TRUE(faults(0).empty());
}

TEST_F(SavedGameCheckTest, AReportedPurchaseMustBeTakenFromTheJournalAndDelivered)
{
    // A purchase with nothing waiting under its ledger key counts as delivered; setting that key
    // to 1 leaves one outstanding.
    EXPECT_TRUE(faults(0, {3}).empty());
    store().setIntegerForKey(PurchaseLedger::ledgerKey(3).c_str(), 1);
    EXPECT_EQ(faults(0, {3}).size(), 1u);
    store().setIntegerForKey(PurchaseLedger::ledgerKey(3).c_str(), 0);
    // A report of an id the game does not sell is dropped by the game: nothing waits for it.
    EXPECT_TRUE(faults(0, {99}).empty());

    // A journal whose report is past the folded position holds a purchase never taken.
    struct Record {
        std::uint32_t magic, number;
        std::int32_t id;
        std::uint32_t check;
    };
    // The first record carries the journal's number, 77, and the second is report 1 for purchase
    // 3. The position "77*1" stored below names this pair, journal first, so it covers the report;
    // without it the report counts as not taken.
    const Record records[] = {{0x4a485550, 77, 0, 0}, {0x31525550, 1, 3, 0}};
    std::FILE* journal = std::fopen(folder.file(PurchaseLedger::kJournalFileName).c_str(), "wb");
    ASSERT_NE(journal, nullptr);
    std::fwrite(records, sizeof records, 1, journal);
    // Closing writes out the buffered records, which must be on disk before the check reads the
    // journal.
    std::fclose(journal);
    EXPECT_EQ(faults(0, {3}).size(), 1u);
    store().setStringForKey(PurchaseLedger::kFoldedPositionKey, "77*1");
    EXPECT_TRUE(faults(0, {3}).empty());
    // The position of another journal says nothing of this one.
    store().setStringForKey(PurchaseLedger::kFoldedPositionKey, "78*1");
    EXPECT_EQ(faults(0, {3}).size(), 1u);
}

TEST(PlayReport, ShowsTheDifficultyPerHundredLevelsOfThePlaysToTheWin)
{
    PlayReport report;
    const auto add = [&report](int level, const char* plan, const char* outcome, int allowed, int toWin) {
        PlayReport::Row row;
        row.play = "level " + std::to_string(level);
        row.level = level;
        row.plan = plan;
        row.outcome = outcome;
        row.shotsAllowed = allowed;
        row.shotsToWin = toWin;
        report.add(row);
    };
    add(5, "win and continue", "won", 20, 15);
    add(60, "win and continue", "won", 20, 10);
    add(70, "win and continue", "lost", 20, 0);
    add(80, "out of moves, buy", "won", 20, 20); // a play for the offer says nothing of the level
    add(150, "win and continue", "won", 40, 30);
    // Spare shots are the unused share of those allowed. In the first row (20 - 15) / 20 is 0.25
    // and (20 - 10) / 20 is 0.50, so the mean 0.375 prints as 0.38 and the least is 0.25. The lost
    // play counts among the plays but not in the mean.
    EXPECT_EQ(report.difficulty(), "difficulty, per hundred levels, of the plays to the win:\n"
                                   "levels      plays  won   spare shots (mean, least)\n"
                                   "1-99        3      2     0.38  0.25\n"
                                   "100-199     1      1     0.25  0.25\n");
    // With no plays there is no heading either.
    EXPECT_EQ(PlayReport().difficulty(), "");
}

TEST(HostOptions, TakesTheMeasuringPlansAndRefusesOthers)
{
    struct Case {
        std::vector<const char*> args;
        bool ok;
    };
    // Buckets 0 to 2 are accepted and 3 is not; an option given without its value is refused as
    // well.
    const Case cases[] = {
        {{"--plan", "win"}, true},     {{"--plan", "lose"}, false},  {{"--aim", "random"}, true},
        {{"--aim", "help"}, true},     {{"--aim", "left"}, false},   {{"--bucket", "2"}, true},
        {{"--bucket", "0"}, true},     {{"--bucket", "3"}, false},   {{"--bucket"}, false},
    };
    for (const Case& c : cases) {
        // The options are tried together with an autoplay run, so a refusal comes from the option
        // under test and not from a lack of context.
        std::vector<const char*> argv = {"bubble_desktop", "--headless", "--autoplay"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        HostOptions options;
        std::string error;
        EXPECT_EQ(options.parse(static_cast<int>(argv.size()), argv.data(), &error), c.ok) << c.args.front() << " " << error;
    }
    HostOptions options;
    std::string error;
    const char* argv[] = {"bubble_desktop", "--autoplay", "--plan", "win", "--aim", "random", "--bucket", "2"};
    // The count must match the array below the options, since parse is told how many arguments to
    // read.
    ASSERT_TRUE(options.parse(8, argv, &error)) << error;
    EXPECT_TRUE(options.playToWin);
    EXPECT_TRUE(options.randomAim);
    EXPECT_EQ(options.bucket, 2);
}

TEST(HostOptions, RefusesALanguageTheTableDoesNotKnow)
{
    // The lowest and the highest number accepted.
    for (const char* language : {"0", "29"}) {
        HostOptions options;
        std::string error;
        const char* argv[] = {"bubble_desktop", "--language", language};
        EXPECT_TRUE(options.parse(3, argv, &error)) << language << ": " << error;
    }
    // 30 is the first number past the end; the others are far out, negative and not a number. The
    // message must name the option, so that the user can tell which argument was refused.
    for (const char* language : {"30", "99", "-1", "x"}) {
        HostOptions options;
        std::string error;
        const char* argv[] = {"bubble_desktop", "--language", language};
        EXPECT_FALSE(options.parse(3, argv, &error)) << language;
        EXPECT_NE(error.find("--language"), std::string::npos) << error;
    }
    HostOptions options;
    std::string error;
    const char* argv[] = {"bubble_desktop", "--language", "99"};
    options.parse(3, argv, &error);
    EXPECT_NE(error.find("0 to 29"), std::string::npos) << error;
}

} // namespace
