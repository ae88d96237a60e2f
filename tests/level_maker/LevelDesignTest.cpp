// The design table is read whole or refused with the line at fault, and the levels it makes stay
// within what the game's formats and board can hold.

#include <gtest/gtest.h>

#include <sstream>

#include "CellTable.h"
#include "LevelCalibration.h"
#include "LevelDesign.h"
#include "LevelMaker.h"

namespace {

// Feeds design tables as text to the reader, then builds levels and shot counts from the designs
// it accepts. A refused table must give an exact error, while an accepted one is checked through
// its parsed fields and lookups. The maker tests read a table first, then hand the design and an
// empty calibration to a maker, so their results rest on the table alone. This stretch line is
// shared by the tests that need one valid stretch and no particular shape.
constexpr const char* kStretch =
    "stretch 1-100 colours=4 columns=11 rows=8-10 shapes=full cluster=2.5 specials=1-2 slack=0.4\n";

TEST(LevelDesign, ALineItCannotReadIsRefusedWithItsNumber)
{
    struct Case {
        const char* table;
        const char* error;
    };
    const Case cases[] = {
        {"", "the table has no stretch"},
        {"seed\n", "line 1: seed takes one number"},
        {"# a comment\nwobble 3\n", "line 2: unknown line \"wobble\""},
        {"stretch 1-100 colours=4\n", "line 1: missing columns="},
        {"stretch 1-100 colours=4 columns=13 rows=8 shapes=full cluster=2 specials=1 slack=0.4\n",
         "line 1: columns are 10, 11 or 12"},
        {"stretch 1-100 colours=1 columns=11 rows=8 shapes=full cluster=2 specials=1 slack=0.4\n",
         "line 1: a stretch has 2 to 6 colours and 3 rows or more"},
        {"stretch 1-100 colours=4 columns=11 rows=9-8 shapes=full cluster=2 specials=1 slack=0.4\n",
         "line 1: bad range rows=9-8"},
        {"stretch 1-100 colours=4 columns=11 rows=8 shapes=full cluster=x specials=1 slack=0.4\n",
         "line 1: bad number cluster=x"},
        {"stretch 1-100 colours=4 columns=11 rows=8 shapes=full cluster=2 specials=1 slack=0.4 size=3\n",
         "line 1: unknown key \"size\""},
        {"goal dance first=3 every=2\n", "line 1: unknown goal \"dance\""},
        {"goal gems first=3 every=0\n", "line 1: every= is 1 or more"},
        {"cell unicorn first=3 share=0.1 count=1\n", "line 1: unknown cell \"unicorn\""},
        {"layer ice first=3 share=0.1\n", "line 1: missing count="},
    };
    for (const Case& c : cases) {
        // A new stream and design for each row keep one refused table from affecting the next.
        std::istringstream input(c.table);
        LevelDesign design;
        std::string error;
        EXPECT_FALSE(design.read(input, &error)) << c.table;
        EXPECT_EQ(error, c.error) << c.table;
    }
}

TEST(LevelDesign, ATableIsReadWithItsStretchesWavesGoalsAndSpecials)
{
    std::istringstream input(std::string("seed 7\n") + kStretch +
                             "wave 1.2 0.8\n"
                             "goal gems first=11 every=6\n"
                             "layer ice first=13 share=0.3 count=3-6   # frozen bubbles\n");
    LevelDesign design;
    std::string error;
    // Stops here on failure, because the checks below index into lists that a refused table may
    // leave empty.
    ASSERT_TRUE(design.read(input, &error)) << error;
    EXPECT_EQ(design.seed, 7);
    ASSERT_EQ(design.stretches.size(), 1u);
    EXPECT_EQ(design.stretchOf(5000).last, 100) << "the last stretch goes on";
    // With two wave values, level 11 takes the second, which fits 11 % 2 = 1 counted from zero;
    // counting from level 1 would give 1.2 instead.
    EXPECT_DOUBLE_EQ(design.waveOf(11), 0.8);
    ASSERT_EQ(design.goals.size(), 1u);
    EXPECT_EQ(design.goals[0].goal, LevelGoal::Gems);
    ASSERT_EQ(design.features.size(), 1u);
    EXPECT_TRUE(design.features[0].isLayer);
    EXPECT_EQ(design.features[0].layer, CellLayer::Ice);
    // The upper end of 3-6 is read correctly although a trailing comment follows it on the line.
    EXPECT_EQ(design.features[0].count.high, 6);
}

// A made field hangs from its top row, keeps the last cell of an odd row empty, and uses only the
// level's colours; a level's shots sit between what the help search needs and what a random
// player needs.
TEST(LevelMaker, AFieldHangsFromItsTopAndKeepsToItsColours)
{
    // The lists of widths and shapes give the hundred levels below a wide mix, and the ice layer
    // starting at level 2 adds covered cells to it.
    std::istringstream input(std::string("seed 3\n") +
                             "stretch 1-100 colours=4 columns=11,12 rows=8-12 shapes=full,holes,columns,curtain,split,"
                             "arch,zigzag,wedge,bell,diamond cluster=2.2 specials=1-2 slack=0.4\n"
                             "layer ice first=2 share=0.5 count=2-4\n");
    LevelDesign design;
    std::string error;
    ASSERT_TRUE(design.read(input, &error)) << error;
    const LevelCalibration none;
    const LevelMaker maker(design, none);
    for (int number = 1; number <= 100; ++number) {
        const MadeLevel level = maker.make(number, LevelFormat::Keyword);
        // The lowest row count the stretch allows; a shorter field ends the test.
        ASSERT_GE(level.rows(), 8);
        int topRow = 0;
        for (int row = 0; row < level.rows(); ++row) {
            for (int column = 0; column < level.columns; ++column) {
                const MadeCell& cell = level.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                // Cells are stored for every column of every row, so a place outside the field
                // exists in the table and has to stay empty.
                if (!level.onField(column, row)) {
                    EXPECT_TRUE(cell.isEmpty()) << number << ": " << column << "," << row;
                }
                // Only plain cells are held to the level's colours; other kinds are left out of
                // this check.
                if (cell.kind == CellKind::Plain) {
                    EXPECT_NE(std::find(level.colours.begin(), level.colours.end(), cell.colour), level.colours.end());
                }
                topRow += row == 0 && !cell.isEmpty() ? 1 : 0;
            }
        }
        // One filled cell in row 0 is enough to pass. Whether the rest of the field connects to it
        // is not checked here.
        EXPECT_GT(topRow, 0) << number;
    }
}

TEST(LevelMaker, ShotsLeaveTheDesignsShareToSpareAndStayBelowARandomPlayersNeed)
{
    // A single wave of 1.0 leaves the stretch's slack of 0.4 unscaled, so the expected counts
    // follow from it directly.
    std::istringstream input(std::string(kStretch) + "wave 1.0\n");
    LevelDesign design;
    std::string error;
    ASSERT_TRUE(design.read(input, &error)) << error;
    const LevelCalibration none;
    const LevelMaker maker(design, none);
    MadeLevel level;
    // Level 40 lies within the stretch 1-100, which supplies the slack.
    level.number = 40;
    // 20 * 1.4 = 28. The zero in second place means no random player's figure is known, so nothing
    // caps the result.
    EXPECT_EQ(maker.shotsFor(level, {20, 0, 0}), 28) << "20 needed, 40 % to spare";
    // The same 28 is cut to 25 - 1 = 24.
    EXPECT_EQ(maker.shotsFor(level, {20, 25, 0}), 24) << "below the random player's 25";
    // The cap would be 19, but the 20 shots needed win over it.
    EXPECT_EQ(maker.shotsFor(level, {20, 20, 0}), 20) << "never below the need";
    // 1 * 1.4 comes to less than one whole extra shot, yet the result is still 2.
    EXPECT_EQ(maker.shotsFor(level, {1, 0, 0}), 2) << "at least one to spare";
}

} // namespace
