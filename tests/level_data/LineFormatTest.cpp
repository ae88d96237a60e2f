/*
 * Exercises the line-format parser and the two writers that turn the statics back into text. Cell
 * lines collect in bubbleDatas and may raise the height, and once the last line is read the final
 * height decides whether the rows are shifted. Some statics are cleared on each parse and others
 * carry over from the level before, so tests that parse twice depend on what the first text left.
 * The round-trip tests copy the lists first, since parsing again overwrites them.
 */
#include "level_data/LevelDataTestSupport.h"

using level_test::LevelDataTest;

namespace {

void parse(const std::string& text, int level = 20)
{
    LevelData::parseLineFormat(level, text);
}

// Rows in file order, after any shift the parser made.
std::vector<int> rows()
{
    std::vector<int> out;
    for (const BubbleData& cell : LevelData::bubbleDatas) {
        out.push_back(cell.gridY);
    }
    return out;
}

// The highest row is 13, so the cells need a height of 14 and do not raise either of the sizes, 14
// and 15, that the tests put in front.
const char* kThreeCells = "L 0/30\nM 0\nB 0/1/1/0/0/-1/-1\nB 1/2/2/0/0/-1/-1\nB 2/13/3/0/0/-1/-1\n";

} // namespace

TEST_F(LevelDataTest, LineEvenHeightStartsOnRowOneAndLowersTheCells)
{
    // An even height with no start row sets startLine to 1 and takes one off each row: 1, 2, 13
    // become 0, 1, 12.
    parse(std::string("S 11/14\n") + kThreeCells);
    EXPECT_EQ(LevelData::cx, 11);
    EXPECT_EQ(LevelData::cy, 14);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 30);
    EXPECT_EQ(LevelData::startLine, 1);
    EXPECT_EQ(rows(), (std::vector<int>{0, 1, 12}));
}

TEST_F(LevelDataTest, LineOddHeightKeepsTheRows)
{
    parse(std::string("S 11/15\n") + kThreeCells);
    EXPECT_EQ(LevelData::startLine, 0);
    EXPECT_EQ(rows(), (std::vector<int>{1, 2, 13}));
}

TEST_F(LevelDataTest, LineCellsRaiseTheHeightWithoutASizeLine)
{
    // The height becomes the highest row plus one, 9 + 1 = 10, and the later row 4 does not lower
    // it. The width falls back to 12.
    parse("B 0/9/1/0/0/-1/-1\nB 0/4/1/0/0/-1/-1\n");
    EXPECT_EQ(LevelData::cx, 12);
    EXPECT_EQ(LevelData::cy, 10);
    EXPECT_EQ(LevelData::startLine, 1);
}

TEST_F(LevelDataTest, LineCellFieldsInFileOrder)
{
    // Seven numbers are the least that make a cell. The eighth, 10, is not stored: spare stays 0.
    parse("S 12/11\nB 3/4/5/6/7/8/9/10\nB 1/2/3/4/5/6\n");
    ASSERT_EQ(LevelData::bubbleDatas.size(), 1u) << "a B line of six numbers adds no cell";
    const BubbleData& cell = LevelData::bubbleDatas[0];
    EXPECT_EQ(cell.gridX, 3);
    EXPECT_EQ(cell.gridY, 4);
    EXPECT_EQ(cell.typeID, 5);
    EXPECT_EQ(cell.normalBubbleSubType, 6);
    EXPECT_EQ(cell.dataValue, 7);
    EXPECT_EQ(cell.overlays, 8);
    EXPECT_EQ(cell.randomBubbleId, 9);
    EXPECT_EQ(cell.spare, 0);
    EXPECT_TRUE(cell.text1.empty() && cell.text2.empty());
    EXPECT_EQ(LevelData::cy, 11);
}

TEST_F(LevelDataTest, LineStartRowFromTheFile)
{
    // A start row given in the file is taken as it is and switches the shift off, so row 5 stays 5
    // although the height is even.
    parse("S 12/14\nSL 3\nB 0/5/1/0/0/-1/-1\n");
    EXPECT_EQ(LevelData::startLine, 3);
    EXPECT_EQ(rows(), (std::vector<int>{5}));
    parse("S 12/14\nSL -1\nB 0/5/1/0/0/-1/-1\n");
    EXPECT_EQ(LevelData::startLine, 1) << "-1 counts as no start row";
    EXPECT_EQ(rows(), (std::vector<int>{4}));
}

TEST_F(LevelDataTest, LineStarsListsAndGroups)
{
    // The slash at the end of RC leaves an empty last part, which reads as ColorNone. Repeated OC
    // lines append. Groups run from 0 to 12 and must be written plainly, so R13, R05 and Rx are
    // dropped, as is the lower-case m.
    parse("ST 100/200/3000\nRC 1/2/\nOC 4/1\nOC 2\nRG 1/0/1\nR12 5/6\nR13 1\nR05 1\nRx 1\nSLX 4\nm 7\nM  9\n");
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{1000, 2000, 3000}));
    EXPECT_EQ(LevelData::randomColors, (std::vector<BubbleColors>{ColorRed, ColorYellow, ColorNone}));
    EXPECT_EQ(LevelData::tmpColors, (std::vector<BubbleColors>{ColorBlue, ColorRed, ColorYellow}));
    EXPECT_EQ(std::vector<BubbleColors>(LevelData::orderColors.begin(), LevelData::orderColors.end()), LevelData::tmpColors);
    const std::array<bool, 13> global = {true, false, true};
    EXPECT_EQ(LevelData::lumoTapRandomIsGlobal, global);
    EXPECT_EQ(LevelData::lumoTapRandomColors[12], (std::vector<int>{5, 6}));
    for (int group = 0; group < 12; ++group) {
        EXPECT_TRUE(LevelData::lumoTapRandomColors[group].empty()) << group;
    }
    // No S or B line sets a height here, so it stays 0, which counts as even and gives start row
    // 1.
    EXPECT_EQ(LevelData::startLine, 1) << "SLX is not SL";
    EXPECT_EQ(LevelData::mode, 0) << "two spaces make the field empty";

    parse("ST 0/0/1000\n");
    // Thirds are cut to whole numbers, while the last score stays exactly as written.
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{333, 666, 1000}));
}

TEST_F(LevelDataTest, LineResetsItsOwnStaticsOnly)
{
    parse("M 3\nL 0/40\nST 0/0/900\nRC 1\nOC 2\nR0 1/2/3\nRG 1\nB 0/3/1/0/0/-1/-1\n");
    // No line in the text above sets these two, so they are filled by hand to show that the next
    // parse clears them as well.
    LevelData::difficulty = 4;
    LevelData::randomIds = {1, 2};
    // Mode, limit and star scores outlive this parse because the text does not mention them;
    // colours, groups, flags and cells start afresh.
    parse("S 10/5\n");
    EXPECT_EQ(LevelData::mode, 3);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 40);
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{300, 600, 900}));
    EXPECT_TRUE(LevelData::randomColors.empty());
    EXPECT_TRUE(LevelData::orderColors.empty());
    EXPECT_TRUE(LevelData::tmpColors.empty());
    EXPECT_TRUE(LevelData::lumoTapRandomColors[0].empty());
    EXPECT_FALSE(LevelData::lumoTapRandomIsGlobal[0]);
    EXPECT_TRUE(LevelData::randomIds.empty());
    EXPECT_TRUE(LevelData::bubbleDatas.empty());
    EXPECT_EQ(LevelData::difficulty, 0);
}

TEST_F(LevelDataTest, LineBoosterFillsByLevelAndSecondBar)
{
    parse("W 1\nW 0\n", 7);
    EXPECT_EQ(LevelData::boosterFills, (std::vector<float>{20, 10, 0, 0})) << "a later W 0 does not undo W 1";
    parse("W 2\n", 8);
    EXPECT_EQ(LevelData::boosterFills, (std::vector<float>{20, 0, 7, 0}));
    parse("", 4);
    EXPECT_EQ(LevelData::boosterFills, (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(LevelDataTest, LineMissingFileIsAnEmptyEvenField)
{
    // No file exists for level 900, so these are the parser's values for an empty text.
    LevelData::readLineFormatLevel(900);
    EXPECT_EQ(LevelData::cx, 12);
    EXPECT_EQ(LevelData::cy, 0);
    EXPECT_EQ(LevelData::startLine, 1);
    EXPECT_TRUE(LevelData::bubbleDatas.empty());
}

TEST_F(LevelDataTest, LineCellsOutsideTheFieldAreKept)
{
    // Row 0 of an even field moves to row -1; columns outside the width and rows far below stand as
    // the file gives them, and a later S line sets the size without touching the cells.
    parse("B 0/0/1/0/0/-1/-1\nB 1/1/1/0/0/-1/-1\nB 12/2/1/0/0/-1/-1\nB -1/2/1/0/0/-1/-1\n"
          "B 0/2147483646/1/0/0/-1/-1\nB 0/-5/1/0/0/-1/-1\n");
    // Row 2147483646 plus one is the largest int, so the height just fits. The negative row -5 has
    // no effect on it.
    EXPECT_EQ(LevelData::cy, 2147483647);
    EXPECT_EQ(LevelData::startLine, 0) << "an odd height";
    EXPECT_EQ(rows(), (std::vector<int>{0, 1, 2, 2, 2147483646, -5}));
    EXPECT_EQ(LevelData::bubbleDatas[2].gridX, 12);
    EXPECT_EQ(LevelData::bubbleDatas[3].gridX, -1);

    // The cells raise the height to 9, then the S line replaces it with 6. The shift follows that
    // final even height, so it has to wait until all lines are read: 0, 8, 2 become -1, 7, 1.
    parse("B 0/0/1/0/0/-1/-1\nB 0/8/1/0/0/-1/-1\nB 0/2/1/0/0/-1/-1\nS 12/6\n");
    EXPECT_EQ(LevelData::cy, 6);
    EXPECT_EQ(LevelData::startLine, 1);
    EXPECT_EQ(rows(), (std::vector<int>{-1, 7, 1}));
}

TEST_F(LevelDataTest, LineSizesAndStartRowAreStoredAsGiven)
{
    // Only -1 stands for a missing start row; -7 is kept, and so is 40 for a field of nine rows.
    parse("S -4/99999999\nSL -7\n");
    EXPECT_EQ(LevelData::cx, -4);
    EXPECT_EQ(LevelData::cy, 99999999);
    EXPECT_EQ(LevelData::startLine, -7);
    parse("S 12/9\nSL 40\n");
    EXPECT_EQ(LevelData::startLine, 40);
}

TEST_F(LevelDataTest, LineCellsOutsideTheFieldSurviveAWriteAndARead)
{
    parse("B 0/0/1/0/0/-1/-1\nB 11/3/2/5/6/7/8\nB -2/40/3/0/0/-1/2\nS 11/14\n");
    const std::vector<BubbleData> cells = LevelData::bubbleDatas;
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].gridY, -1);
    // The rows are now -1, 2 and 39. The written text has to allow for the shift made on reading:
    // the bare rows with no start row would come back as -2, 1 and 38.
    parse(LevelData::levelDataFile12Text(false, {}));
    EXPECT_EQ(LevelData::bubbleDatas, cells);
}

TEST_F(LevelDataTest, LineFileWithoutStarsKeepsTheScoresOfTheLevelBefore)
{
    parse("B 0/0/1/0/0/-1/-1\n");
    EXPECT_TRUE(LevelData::starScores.empty()) << "no level before: no scores are made up";
    parse("ST 0/0/300\n");
    // Scores carry over when a text has no ST line, so reading levels in another order can leave
    // other scores.
    parse("M 1\n");
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{100, 200, 300}));
}

TEST_F(LevelDataTest, LineHeaderWrittenByTheWriterReadsBack)
{
    parse("M 3\nS 11/15\nSL 0\nL 0/32\nW 1\nST 0/0/5100\nRC 1/2/3\nOC 4/1\nRG 1/0/1\nR0 1/2/3\nR7 2/3\n"
          "B 0/14/1/0/0/-1/-1\nB 1/13/69/0/2/3/4\n");
    const std::string header = LevelData::toLineFormatString();
    // The header is not a full copy: mode 3 is written as 2 and width 11 as 12, there is no SL
    // line, and the cells are left out. The height 15 is kept, and RG is filled up to all thirteen
    // flags.
    EXPECT_EQ(header,
        "M 2\nS 12/15\nL 0/32\nST 1700/3400/5100\nRC 1/2/3\nW 1\nOC 4/1\nR0 1/2/3\nR7 2/3\n"
        "RG 1/0/1/0/0/0/0/0/0/0/0/0/0\n");

    const auto starScores = LevelData::starScores;
    const auto randomColors = LevelData::randomColors;
    const auto tmpColors = LevelData::tmpColors;
    const auto groups = LevelData::lumoTapRandomColors;
    const auto global = LevelData::lumoTapRandomIsGlobal;
    const auto fills = LevelData::boosterFills;
    parse(header);
    EXPECT_EQ(LevelData::mode, 2);
    EXPECT_EQ(LevelData::cx, 12);
    EXPECT_EQ(LevelData::cy, 15);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 32);
    EXPECT_EQ(LevelData::starScores, starScores);
    EXPECT_EQ(LevelData::randomColors, randomColors);
    EXPECT_EQ(LevelData::tmpColors, tmpColors);
    EXPECT_EQ(LevelData::lumoTapRandomColors, groups);
    EXPECT_EQ(LevelData::lumoTapRandomIsGlobal, global);
    EXPECT_EQ(LevelData::boosterFills, fills);
}

TEST_F(LevelDataTest, LineFileWriterOutputReadsBackToTheSameDefinition)
{
    parse("M 3\nS 11/15\nL 0/32\nST 0/0/5100\nRC 1/2/3\nOC 4/1\n"
          "B 0/14/1/0/0/-1/-1\nB 1/13/69/0/2/3/4\nB 10/0/2/5/6/7/8\n");
    const auto cells = LevelData::bubbleDatas;
    const auto order = LevelData::tmpColors;
    // Unlike the header above, this text keeps mode 3 and width 11 and includes the cells.
    const std::string text = LevelData::levelDataFile12Text(true, order);
    ASSERT_TRUE(LevelData::writeLevelDataToFile12(852, true, order));
    EXPECT_EQ(engine_test::readFile(scratch.file("levelsMeridelUn/level852")), text);

    // Mode, limit and star scores would survive a parse, so without this reset the checks below
    // could pass on old values.
    level_test::resetLevelData();
    parse(text);
    EXPECT_EQ(LevelData::mode, 3);
    EXPECT_EQ(LevelData::cx, 11);
    EXPECT_EQ(LevelData::cy, 15);
    EXPECT_EQ(LevelData::startLine, 0);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 32);
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{1700, 3400, 5100}));
    EXPECT_EQ(LevelData::randomColors, (std::vector<BubbleColors>{ColorRed, ColorYellow, ColorGreen}));
    EXPECT_EQ(LevelData::tmpColors, order);
    // The first text has no W line, so this 10 can only come from the written one.
    EXPECT_EQ(LevelData::boosterFills[1], 10.0f);
    EXPECT_EQ(LevelData::bubbleDatas, cells);
}
