/*
 * Checks the plist, card, bubble list and bubble XML readers with small documents. A test writes a
 * document, calls a reader with the level number of its file name and compares the static fields
 * of LevelData. Those fields outlive a call, so a second read in the same test shows what a reader
 * resets, and the last test shows that the old values survive a failed one.
 */
#include "level_data/LevelDataTestSupport.h"

#include <cstdlib>

using level_test::LevelDataTest;

TEST_F(LevelDataTest, PlistLevelReadsItsThreeValues)
{
    // The two lists split differently. In star the empty piece between two commas is dropped and
    // the piece "3000 4000" gives 3000, so three scores remain; in bombFill the blank separates
    // too, so "20 0.5,7" gives 20, 0.5 and 7.
    writePlain("levelData/level_9.xml",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
        "<key>remainCount</key><string>31</string>"
        "<key>star</key><string>1000, 2000,,3000 4000</string>"
        "<key>bombFill</key><string>20 0.5,7</string></dict></plist>");
    LevelData::readPlistLevel(9);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 31);
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{1000, 2000, 3000}));
    EXPECT_EQ(LevelData::boosterFills, (std::vector<float>{20.0f, 0.5f, 7.0f})) << "three numbers, three bars";
    EXPECT_EQ(LevelData::wildCost, 5000);

    // The values of level 9 have to go here, whereas the readers in the last test of this file
    // leave the old values standing when their document is absent.
    LevelData::readPlistLevel(10); // missing: an empty dictionary
    EXPECT_EQ(LevelData::bottomBubbleCounts, 0);
    EXPECT_TRUE(LevelData::starScores.empty());
    EXPECT_TRUE(LevelData::boosterFills.empty());
}

TEST_F(LevelDataTest, CardLevelReadsItsListsAndCards)
{
    // The document holds edge cases: the empty list for bottomCardRewardCoins gives 10, passRate
    // 2.9 loses its fraction and becomes 2, and wildCost takes 700, the first of its two prices.
    writeLevel("levels/level5.data",
        "{\"bottomNum\":4,\"bottomCardRewardCoins\":[],\"continuousRewardScores\":[1,2],\"bottomCardCost\":[9,8],"
        "\"cardSendInterval\":3,\"cardFlyInterval\":2,\"cancelCost\":[100,200],\"boosterCost\":[5],"
        "\"continuousRewardCoins\":[6],\"passRate\":2.9,\"sendCardPosY\":120,\"bottomCardRewardScores\":[7],"
        "\"wildCost\":[700,800],\"boosterType\":[1],\"starScores\":[10,20,30,40],"
        "\"desk\":[{\"id\":1,\"special\":{\"num\":-1},\"t\":2,\"r\":1,\"fl\":-3,\"st\":2,\"var\":1,\"w\":-1,"
        "\"o\":[2,3],\"x\":1.5,\"y\":2},{\"id\":2,\"special\":{\"num\":4}},{\"id\":3}]}");
    LevelData::readCardLevel(5);
    EXPECT_EQ(LevelData::bottomNum, 4);
    EXPECT_EQ(LevelData::bottomCardRewardCoins, 10);
    EXPECT_EQ(LevelData::continuousRewardScores, (std::vector<int>{1, 2}));
    EXPECT_EQ(LevelData::bottomCardCost, (std::vector<int>{9, 8}));
    EXPECT_EQ(LevelData::cardSendInterval, 3);
    EXPECT_EQ(LevelData::cardFlyInterval, 2);
    EXPECT_EQ(LevelData::cancelCostAt(1), 200);
    // An index past the end gets the last price: the list holds 100 and 200, so index 5 gives 200
    // as index 1 does.
    EXPECT_EQ(LevelData::cancelCostAt(5), 200);
    EXPECT_EQ(LevelData::passRate, 2.0f);
    EXPECT_EQ(LevelData::sendCardPosY, 120);
    EXPECT_EQ(LevelData::wildCost, 700);
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{10, 20, 30, 40}));
    ASSERT_EQ(LevelData::cards.size(), 3u);
    const CardData& first = LevelData::cards[0];
    // A num of -1 in the file becomes 100, while -1 in a card, as in the third one, means the
    // document gave no special.
    EXPECT_EQ(first.special, 100);
    EXPECT_EQ(first.t, 2);
    EXPECT_EQ(first.r, 1);
    EXPECT_EQ(first.fl, 0) << "counts only above 0";
    EXPECT_EQ(first.st, 2);
    EXPECT_EQ(first.w, 0);
    EXPECT_EQ(first.o, (std::vector<int>{2, 3}));
    EXPECT_EQ(first.position, (FieldPoint{1.5f, 2.0f}));
    EXPECT_EQ(LevelData::cards[1].special, 4);
    EXPECT_EQ(LevelData::cards[2].special, -1);
    EXPECT_GE(LevelData::cards[2].t, 0);
    EXPECT_LE(LevelData::cards[2].t, 3);
}

TEST_F(LevelDataTest, CardLevelWithoutWildPriceKeepsThePriceBefore)
{
    // Set by hand so that the price can be seen to survive a document without wildCost, while
    // starScores, absent as well, ends up empty.
    LevelData::wildCost = 650;
    writeLevel("levels/level5.data", "{\"bottomCardRewardCoins\":[15]}");
    LevelData::readCardLevel(5);
    EXPECT_EQ(LevelData::wildCost, 650);
    EXPECT_EQ(LevelData::bottomCardRewardCoins, 15);
    EXPECT_TRUE(LevelData::starScores.empty());
}

TEST_F(LevelDataTest, BubbleListReadsItsBubbles)
{
    writeLevel("levels/level6.data",
        "{\"bubbles\":[{\"x\":1,\"y\":4,\"tId\":7,\"dV\":2,\"nBST\":3,\"rBId\":1,\"d\":\"door\",\"o\":\"open\"},"
        "{\"x\":2,\"y\":0,\"rBId\":2},{\"x\":40,\"y\":1}],"
        "\"stars\":[1,2,3],\"rB\":22,\"rSC\":0.5,\"bSC\":0,\"ySC\":0.1,\"gSC\":-1,\"puSC\":1,\"piSC\":0}");
    LevelData::readBubbleListJson(6);
    EXPECT_EQ(LevelData::cx, 12);
    // The highest y among the bubbles is 4, and 4 + 1 = 5; the x of 40 leaves cx at 12.
    EXPECT_EQ(LevelData::cy, 5);
    ASSERT_EQ(LevelData::bubbleDatas.size(), 3u);
    EXPECT_EQ(LevelData::bubbleDatas[2].gridX, 40) << "outside the field, kept";
    const BubbleData& cell = LevelData::bubbleDatas[0];
    EXPECT_EQ(cell.gridX, 1);
    EXPECT_EQ(cell.gridY, 4);
    EXPECT_EQ(cell.spare, 7);
    EXPECT_EQ(cell.dataValue, 2);
    EXPECT_EQ(cell.normalBubbleSubType, 3);
    EXPECT_EQ(cell.typeID, 1);
    EXPECT_EQ(cell.text1, "door");
    EXPECT_EQ(cell.text2, "open");
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(LevelData::bottomBubbleCounts, 22);
    // A chance above 0 puts its colour in the list: 0.5, 0.1 and 1 do, while 0 and -1 do not.
    EXPECT_EQ(LevelData::randomColors, (std::vector<BubbleColors>{ColorRed, ColorYellow, ColorPurple}));
    EXPECT_EQ(LevelData::boosterFills, (std::vector<float>{20, 0, 0, 0}));
}

TEST_F(LevelDataTest, BubbleXmlConverterReadsAndWritesTheNarrowFile)
{
    std::string bubbles;
    for (int row = 0; row < 10; ++row) {
        for (int column : {0, 1, 10, 11}) {
            bubbles += "<Bubble grid_x=\"" + std::to_string(column) + "\" grid_y=\"" + std::to_string(row) +
                       "\" typeID=\"1\" normalBubbleSubType=\"2\" dataValue=\"3\"" +
                       (column == 1 ? " overlays=\"x\" randomBubbleId=\"4\"" : "") + "/>";
        }
    }
    // In the chance lists the position is the group. Group 0 has red 0.1 and is given red, group 1
    // has green 0.099 and is given green, group 2 has red 0.05 and stays empty, so the limit lies
    // above 0.05 and not above 0.099. In randomIsGlobal both 1 and 2 count as true.
    writeLevel("levels/level8.data",
        "<level remainingBubble=\"30\" star1=\"1\" star2=\"2\" star3=\"3000\" redStartChance=\"0.2\" "
        "greenStartChance=\"0\" pinkStartChance=\"1\" horzFill=\"1\" randomRedChance=\"0.1,0,0.05\" "
        "randomGreenChance=\"0,0.099\" randomIsGlobal=\"1,0,2\">" + bubbles + "<Other grid_x=\"2\" grid_y=\"0\"/></level>");
    LevelData::convertBubbleXmlLevel(8);
    EXPECT_EQ(LevelData::mode, 2);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 30);
    // star1 and star2 of the file, 1 and 2, do not come through: the scores are one third, two
    // thirds and the whole of star3.
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{1000, 2000, 3000}));
    EXPECT_EQ(LevelData::randomColors, (std::vector<BubbleColors>{ColorRed, ColorPink}));
    EXPECT_EQ(LevelData::lumoTapRandomColors[0], (std::vector<int>{1}));
    EXPECT_TRUE(LevelData::lumoTapRandomColors[2].empty());
    EXPECT_EQ(LevelData::lumoTapRandomColors[1], (std::vector<int>{3}));
    EXPECT_TRUE(LevelData::lumoTapRandomIsGlobal[0]);
    EXPECT_FALSE(LevelData::lumoTapRandomIsGlobal[1]);
    EXPECT_TRUE(LevelData::lumoTapRandomIsGlobal[2]);
    EXPECT_EQ(std::vector<BubbleColors>(LevelData::orderColors.begin(), LevelData::orderColors.end()),
        (std::vector<BubbleColors>{ColorBlue, ColorBlue})) << "absent forced bubbles force blue twice";
    EXPECT_EQ(LevelData::randomIds, (std::set<int>{4}));
    EXPECT_EQ(LevelData::cy, 10);
    EXPECT_EQ(LevelData::startLine, 1);
    EXPECT_EQ(LevelData::boosterFills, (std::vector<float>{20, 10, 7, 0}));

    const std::string written = engine_test::readFile(scratch.file("BubbleLevelsPopNew10/level8"));
    EXPECT_EQ(written.rfind("M 2\nS 10/10\nL 0/30\nST 1000/2000/3000\nRC 1/6\nW 0\nOC 4/4\nR0 1\nR1 3\n", 0), 0u) << written;
    // Written before the rows are lowered: column 1 becomes 0, column 10 becomes 9 on alternate
    // rows, columns 0 and 11 are dropped.
    EXPECT_NE(written.find("B 0/0/1/2/3/0/4\n"), std::string::npos);
    // Absent overlays and randomBubbleId are written as -1. With startLine 1, row 0 keeps its
    // column 10 at an odd distance, 9 rows, from the last row; the narrow file test of the
    // writers, with startLine 0, keeps it at even distances.
    EXPECT_NE(written.find("B 9/0/1/2/3/-1/-1\n"), std::string::npos);
    EXPECT_EQ(written.find("B 9/1/"), std::string::npos);
    EXPECT_EQ(written.find("B 10/"), std::string::npos);
    // The stored rows are one lower; the five cells of row 0 (the last element too, whatever its
    // name) fall to -1 and stay in the list.
    ASSERT_EQ(LevelData::bubbleDatas.size(), 41u);
    EXPECT_EQ(std::count_if(LevelData::bubbleDatas.begin(), LevelData::bubbleDatas.end(),
                  [](const BubbleData& cell) { return cell.gridY == -1; }),
        5);
    EXPECT_EQ(LevelData::bubbleDatas.front().gridY, -1);
}

TEST_F(LevelDataTest, OtherReadersChangeNothingWhenTheFileDoesNotParse)
{
    // These values stand for an earlier level. A reader that cleared the fields before its
    // document had parsed would be caught by them.
    LevelData::bubbleDatas = {BubbleData{}};
    LevelData::cx = 7;
    LevelData::starScores = {1, 2, 3};
    LevelData::readCardLevel(77);
    LevelData::readBubbleListJson(77);
    LevelData::convertBubbleXmlLevel(77);
    LevelData::convertForeignJsonLevel(77);
    writeLevel("levels/level78.data", "{broken");
    LevelData::readCardLevel(78);
    LevelData::readBubbleListJson(78);
    LevelData::convertBubbleXmlLevel(78);
    LevelData::convertForeignJsonLevel(78);
    EXPECT_EQ(LevelData::bubbleDatas.size(), 1u);
    EXPECT_EQ(LevelData::cx, 7);
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{1, 2, 3}));
}
