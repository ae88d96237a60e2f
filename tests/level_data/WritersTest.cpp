/*
 * Checks the text the level writers produce and the files they leave in the scratch folder, along
 * with the conversion of foreign levels. The header tests set LevelData fields by hand, or leave
 * them fresh, and compare the whole string; the conversion test goes from a foreign document
 * through the stored cells to the written file. One test blocks the target folders to see the
 * failure reported.
 */
#include "level_data/LevelDataTestSupport.h"

using level_test::LevelDataTest;

TEST_F(LevelDataTest, HeaderLeavesOutEmptyLists)
{
    LevelData::cy = 9;
    LevelData::mode = 6;
    LevelData::bottomBubbleCounts = 25;
    LevelData::starScores = {1, 2, 3};
    LevelData::boosterFills = {20, 0, 7, 0};
    // Mode 6 is not what the header says: it carries M 2, as that of a fresh definition does, and
    // boosterFills does not appear. Of the colour groups just R3 gets a line, while RG lists 13
    // flags even when they are zero.
    LevelData::lumoTapRandomColors[3] = {1, 2};
    EXPECT_EQ(LevelData::toLineFormatString(),
        "M 2\nS 12/9\nL 0/25\nST 1/2/3\nW 0\nR3 1/2\nRG 0/0/0/0/0/0/0/0/0/0/0/0/0\n");
}

TEST_F(LevelDataTest, HeaderOfAFreshDefinitionWritesZeroScores)
{
    EXPECT_EQ(LevelData::toLineFormatString(), "M 2\nS 12/0\nL 0/0\nST 0/0/0\nW 0\nRG 0/0/0/0/0/0/0/0/0/0/0/0/0\n");
}

TEST_F(LevelDataTest, NarrowFileKeepsColumnsOneToTen)
{
    LevelData::cy = 4;
    LevelData::startLine = 0;
    LevelData::starScores = {1, 2, 3};
    for (int row = 0; row < 4; ++row) {
        // Columns 0 and 11 fall away and what is left moves down by one, so column 1 is written as
        // 0 and column 10 as 9.
        for (int column : {0, 1, 10, 11}) {
            BubbleData cell;
            cell.gridX = column;
            cell.gridY = row;
            LevelData::bubbleDatas.push_back(cell);
        }
    }
    const std::string text = LevelData::narrowLevelFileText();
    EXPECT_EQ(text.rfind("M 2\nS 10/4\n", 0), 0u);
    // (rows − 1 − gridY) is even for gridY 1 and 3: column 10 stays there only.
    for (int row = 0; row < 4; ++row) {
        EXPECT_NE(text.find("B 0/" + std::to_string(row) + "/"), std::string::npos) << row;
        EXPECT_EQ(text.find("B 9/" + std::to_string(row) + "/") != std::string::npos, row % 2 == 1) << row;
    }
    EXPECT_EQ(text.find("B 10/"), std::string::npos);
    EXPECT_EQ(text.find("B 11/"), std::string::npos);
    ASSERT_TRUE(LevelData::writeNarrowLevelFile(3));
    EXPECT_EQ(engine_test::readFile(scratch.file("BubbleLevelsPopNew10/level3")), text);
}

TEST_F(LevelDataTest, WritersReportAFileThatCannotBeWritten)
{
    // Files where the writers' folders should be.
    engine_test::writeFile(scratch.file("BubbleLevelsPopNew10"), "");
    engine_test::writeFile(scratch.file("levelsMeridelUn"), "");
    // The capture has to exist before the writers run, or their message would go unseen.
    engine_test::LogCapture log;
    EXPECT_FALSE(LevelData::writeNarrowLevelFile(3));
    EXPECT_FALSE(LevelData::writeLevelDataToFile12(3, false, {}));
    bool reported = false;
    for (const std::string& line : log.lines()) {
        reported = reported || line.find("could not be written") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

TEST(ForeignCellCode, PiecesOfTheCode)
{
    struct Case {
        const char* code;
        int typeID;
        int subType;
        int dataValue;
        int overlays;
    };
    // A bar parts the bubble from what lies over it, and underscores part the numbers of a piece.
    // So 13_4_0 gives type 3 with subtype 130, and 1|1_0_1 gives type 1 with overlay 218. The
    // piece behind the bar may also land in the subtype, as 86 does for 1|0_1. Three pieces, an
    // empty code or an unknown word leave the fields at -1.
    const Case cases[] = {
        {"2", 2, -1, -1, -1}, {"0", 27, -1, -1, -1}, {"3", 0, -1, -1, -1}, {"5", 69, -1, -1, -1},
        {"2002", 5, -1, -1, -1}, {"13_4_0", 3, 130, -1, -1}, {"13_1_2", 1, 131, -1, -1},
        {"1|1_0_1", 1, -1, -1, 218}, {"8_3_1", 1, -1, 0, -1}, {"8_9_1", 1, -1, -1, -1},
        {"1_2", 2, 200, -1, -1}, {"2_1", 10, -1, -1, -1}, {"5_1", 204, -1, -1, -1}, {"5_0", 205, -1, -1, -1},
        {"5_2", 2, -1, -1, -1}, {"1004_1_1", 203, -1, 1, -1}, {"1004_0_2", 202, -1, 2, -1},
        {"3|2", 0, -1, -1, 223}, {"3|3", 0, -1, -1, 224}, {"1_1|0_0", 1, 200, -1, 87}, {"1_2_1|1_1_3", 1, 200, -1, 213},
        {"1|0_1", 1, 86, -1, -1}, {"2|1_2_0", 2, -1, -1, 210}, {"1|2|3", -1, -1, -1, -1}, {"", -1, -1, -1, -1},
        {"zz", -1, -1, -1, -1}, {"14_1", 225, -1, -1, -1}, {"12_1", 1, 209, -1, -1}, {"1001_2", 2, 51, -1, -1},
    };
    for (const Case& c : cases) {
        const BubbleData cell = LevelData::parseForeignCellCode(c.code);
        EXPECT_EQ(cell.typeID, c.typeID) << c.code;
        EXPECT_EQ(cell.normalBubbleSubType, c.subType) << c.code;
        EXPECT_EQ(cell.dataValue, c.dataValue) << c.code;
        EXPECT_EQ(cell.overlays, c.overlays) << c.code;
        EXPECT_EQ(cell.randomBubbleId, -1) << c.code;
    }
}

TEST_F(LevelDataTest, ForeignLevelIsConvertedAndWritten)
{
    writeLevel("levels/level9.data",
        "{\"3\":3,\"1\":{\"1\":{\"0\":\"1,2,3,,0,1,2,3,0,1,2,2\",\"1\":\"1,2\",\"2\":\"69,1,1,1,1,1,1,1,1,1,1\"},"
        "\"2\":27,\"3\":\"1,3,4,2,5\"}}");
    writePlain("MeridelScore/level_9.txt", "100/500/4200");
    LevelData::convertForeignJsonLevel(9);
    EXPECT_EQ(LevelData::mode, 3);
    EXPECT_EQ(LevelData::cx, 12);
    EXPECT_EQ(LevelData::cy, 3);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 27);
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{100, 500, 4200}));
    // The prescribed list 1,3,4,2,5 comes out as 1, 3, 2 and 5, without the 4.
    EXPECT_EQ(LevelData::tmpColors, (std::vector<BubbleColors>{ColorRed, ColorGreen, ColorYellow, ColorPurple}));
    // Colours of the cell codes in order of first use; code 27 (from "0") has none.
    EXPECT_EQ(LevelData::randomColors, (std::vector<BubbleColors>{ColorRed, ColorYellow, ColorBlue}));
    // Row 0 of the file is the top row: it becomes the highest gridY.
    ASSERT_FALSE(LevelData::bubbleDatas.empty());
    EXPECT_EQ(LevelData::bubbleDatas.front().gridY, 2);
    EXPECT_EQ(LevelData::bubbleDatas.back().gridY, 0);
    EXPECT_EQ(LevelData::boosterFills, (std::vector<float>{20, 0, 0, 0}));
    const std::string written = engine_test::readFile(scratch.file("levelsMeridelUn/level9"));
    // The comparison ends inside the first cell line: column 0, row 2, type 1, for the first code
    // of the top row.
    EXPECT_EQ(written.rfind("M 3\nS 12/3\nL 0/27\nST 100/500/4200\nSL 0\nRC 1/2/4\nW 0\nOC 1/3/2/5\nB 0/2/1/", 0), 0u) << written;
}
