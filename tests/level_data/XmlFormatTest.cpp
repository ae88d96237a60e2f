/*
 * Checks the XML level format with documents built in memory. The helpers put a document together
 * from property elements, parse() hands it to LevelData::parseXmlLevel, and the tests compare the
 * static fields, above all bubbleConfigDatas. The order of the properties is part of the input,
 * since a per-cell list works on the cells read before it. A document that fails to parse must
 * leave the fields as they were.
 */
#include "level_data/LevelDataTestSupport.h"

#include <cstdlib>

using level_test::LevelDataTest;

namespace {

std::string document(int width, int height, const std::string& properties)
{
    return "<level width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\">" +
           properties + "</level>";
}

// The attributes go in as written, so the caller supplies the quotes around a value. Without a
// text the element closes itself.
std::string property(const std::string& name, const std::string& attributes, const std::string& text = "")
{
    if (text.empty()) {
        return "<property name=\"" + name + "\" " + attributes + "/>";
    }
    return "<property name=\"" + name + "\" " + attributes + ">" + text + "</property>";
}

std::string cells(int count, const std::string& code)
{
    std::string list;
    for (int i = 0; i < count; ++i) {
        list += (i ? ";" : "") + code;
    }
    return list;
}

void parse(const std::string& xml, int level = 2100)
{
    LevelData::parseXmlLevel(level, xml.data(), xml.size());
}

int cellsAt(int x, int y)
{
    int count = 0;
    for (const BubbleConfigData& cell : LevelData::bubbleConfigDatas) {
        count += cell.x == x && cell.y == y;
    }
    return count;
}

int countTop(int kind)
{
    int count = 0;
    for (const BubbleConfigData& cell : LevelData::bubbleConfigDatas) {
        count += cell.hasTop(kind);
    }
    return count;
}

} // namespace

TEST_F(LevelDataTest, XmlElementsFillTheFieldRowByRow)
{
    engine_test::LogCapture log;
    parse(document(11, 3, property("elements", "", cells(33, "A")) + property("move", "value=\"27\"")));
    EXPECT_EQ(LevelData::cx, 11);
    EXPECT_EQ(LevelData::cy, 3);
    ASSERT_EQ(LevelData::bubbleConfigDatas.size(), 33u);
    // The place follows from the index and the width: 11 / 11 gives row 1 with remainder 0, and
    // entry 32 gives row 2, column 10.
    EXPECT_EQ(LevelData::bubbleConfigDatas[11].x, 0);
    EXPECT_EQ(LevelData::bubbleConfigDatas[11].y, 1);
    EXPECT_EQ(LevelData::bubbleConfigDatas[32].x, 10);
    EXPECT_EQ(LevelData::bubbleConfigDatas[32].y, 2);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 27);
    EXPECT_EQ(LevelData::startLine, 0);
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{3333, 6666, 10000}));
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines()[0].find("bubbleElement Text= A;A;A"), std::string::npos);
}

TEST_F(LevelDataTest, XmlLoopRepeatsTheTopRows)
{
    // One column, five rows: green in row 1, blue in row 4, empty cells elsewhere.
    const std::string list = "0;B;0;0;C";
    const auto rowsOf = [](int colour) {
        std::vector<int> rows;
        for (const BubbleConfigData& cell : LevelData::bubbleConfigDatas) {
            if (cell.colour == colour) {
                rows.push_back(cell.y);
            }
        }
        return rows;
    };
    // A loop of 2 without times leaves three copies of rows 0 and 1, so green stands in rows 1, 3
    // and 5 and the blue of row 4 moves down by 2 * 2 to row 8. cy grows by the whole height per
    // added copy, not by the two rows: 5 + 2 * 5 = 15.
    parse(document(1, 5, property("elements", "", list) + property("loop", "value=\"2\"")));
    EXPECT_EQ(LevelData::cy, 15);
    EXPECT_EQ(rowsOf(ColorGreen), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(rowsOf(ColorBlue), (std::vector<int>{8})) << "the rows below the section stand once, after the last copy";
    EXPECT_EQ(LevelData::bubbleConfigDatas.size(), 2u * 2 + 5);

    parse(document(1, 5, property("elements", "", list) + property("loop", "value=\"1\" times=\"4\"")));
    EXPECT_EQ(LevelData::cy, 5) << "a loop of one row changes nothing";
    EXPECT_EQ(LevelData::bubbleConfigDatas.size(), 5u);

    // times counts the copies in total: 2 means one added copy, hence 5 + 5 = 10 and green in rows
    // 1 and 3.
    parse(document(1, 5, property("elements", "", list) + property("loop", "value=\"2\" times=\"2\"")));
    EXPECT_EQ(LevelData::cy, 10);
    EXPECT_EQ(rowsOf(ColorGreen), (std::vector<int>{1, 3}));

    // A list longer than the height: its last row follows the last copy, inside the grown field.
    parse(document(1, 5, property("elements", "", list + ";E") + property("loop", "value=\"2\"")));
    EXPECT_EQ(rowsOf(ColorYellow), (std::vector<int>{9}));
    parse(document(1, 5, property("elements", "", list + ";E")));
    EXPECT_EQ(rowsOf(ColorYellow), (std::vector<int>{5})) << "without a loop the row lies below the field, kept";
    EXPECT_EQ(LevelData::cy, 5) << "the list does not size the field";
}

TEST_F(LevelDataTest, XmlLevelOfMoreThanAThousandRowsIsReadWhole)
{
    parse(document(2, 1002, property("elements", "", cells(2004, "A"))));
    EXPECT_EQ(LevelData::cy, 1002);
    ASSERT_EQ(LevelData::bubbleConfigDatas.size(), 2004u);
    EXPECT_EQ(LevelData::bubbleConfigDatas.back().y, 1001);
    // Repeated, the field grows by the copies' whole height.
    parse(document(2, 1002, property("elements", "", cells(2004, "A")) + property("loop", "value=\"2\"")));
    EXPECT_EQ(LevelData::cy, 3006);
    EXPECT_EQ(LevelData::bubbleConfigDatas.size(), 2u * 2 * 2 + 2004);
}

TEST_F(LevelDataTest, XmlTargets)
{
    struct Case {
        const char* target;
        int mode;
        int bossTarget; // each level starts without the last one's villain
    };
    const Case cases[] = {{"bubble:all", 0, 0}, {"wheel:1", 6, 0}, {"path:all", 1, 0}, {"boss:12", 7, 12},
        {"baby:all", 2, 0}, {"baby", 2, 0}, {"boss", 7, 0}};
    for (const Case& c : cases) {
        // 99 is none of the expected modes, so it shows whether the target was understood: a known
        // one replaces it, an unknown one leaves it standing.
        LevelData::mode = 99;
        parse(document(1, 1, property("target", std::string("value=\"") + c.target + "\"")));
        EXPECT_EQ(LevelData::mode, c.mode) << c.target;
        EXPECT_EQ(LevelData::defeatThrowData.bossTarget, c.bossTarget) << c.target;
    }
    // wheel:2 shows that the value counts here, babyy that the name has to match in full, and
    // Bubble that case matters.
    for (const char* unknown : {"wheel:2", "babyy:3", "Bubble:all", ""}) {
        LevelData::mode = 99;
        parse(document(1, 1, property("target", std::string("value=\"") + unknown + "\"")));
        EXPECT_EQ(LevelData::mode, 99) << unknown;
    }
}

TEST_F(LevelDataTest, XmlRescueFillMarksPlainBubblesUpToTheTarget)
{
    std::srand(7);
    // Two cells already marked by their codes; the target asks for five.
    parse(document(4, 2, property("elements", "", "A2;B2;A;B;C;G;E;D") + property("target", "value=\"baby:5\"")));
    EXPECT_EQ(LevelData::mode, 2);
    // Three more are to be drawn from five plain bubbles, A, B, C, E and D. Which ones may vary,
    // so the test compares the count and the G at index 5, which must stay unmarked.
    EXPECT_EQ(countTop(1), 5);
    EXPECT_FALSE(LevelData::bubbleConfigDatas[5].hasTop(1)) << "only plain bubbles are marked";

    parse(document(4, 2, property("elements", "", "A2;B2;A;B;C;G;E;D") + property("target", "value=\"baby:all\"")));
    EXPECT_EQ(countTop(1), 2);
}

TEST_F(LevelDataTest, XmlRescueFillEndsWhenTooFewBubblesCanBeMarked)
{
    // The target is out of reach: 50 wanted, one plain bubble. Marking has to end when the plain
    // bubbles run out, for drawing until the count is met would not return. The last document has
    // no cells at all, so there is nothing to draw from even for the largest int.
    parse(document(4, 2, property("elements", "", "A;G;G;G;0;0;0;0") + property("target", "value=\"baby:50\"")));
    EXPECT_EQ(countTop(1), 1);
    parse(document(4, 2, property("elements", "", "G;G") + property("target", "value=\"baby:3\"")));
    EXPECT_EQ(countTop(1), 0);
    parse(document(4, 2, property("target", "value=\"baby:2147483647\"")));
    EXPECT_TRUE(LevelData::bubbleConfigDatas.empty());
}

TEST_F(LevelDataTest, XmlColourListsAndCharges)
{
    parse(document(1, 1, property("chance", "value=\"A:30,C:40,Z:30,,E:1\"") +
                             property("seqs", "", "A;D;E;AB;F;B") + property("partner", "value=\"C:1,D:2\"")),
        2100);
    // Weights are dropped and places kept: Z and the empty entry give ColorNone. In seqs the
    // entries AB and F vanish instead, so the six entries leave four colours.
    EXPECT_EQ(LevelData::randomColors,
        (std::vector<BubbleColors>{ColorRed, ColorBlue, ColorNone, ColorNone, ColorYellow}));
    EXPECT_EQ(LevelData::tmpColors, (std::vector<BubbleColors>{ColorRed, ColorPurple, ColorYellow, ColorGreen}));
    EXPECT_EQ(LevelData::orderColors.size(), 4u);
    EXPECT_EQ(LevelData::boosterFills, (std::vector<float>{20, 10, 7, 0}));

    parse(document(1, 1, property("partner", "value=\"CC:1,X:D\"")), 4);
    EXPECT_EQ(LevelData::boosterFills, (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(LevelDataTest, XmlPerCellListsApplyToTheCellsBeforeThem)
{
    // The first helpers list meets no cells and has no effect, so countTop(11) finds the one h of
    // the second list, where hh does not count as h. Empty entries hold their place, which puts m
    // on the third cell, and the fourth entry of unionCoverings has no cell to go to.
    parse(document(3, 1, property("helpers", "", "h;h;h") + property("elements", "", "A;B;C") +
                             property("helpers", "", "0;h;hh") + property("switchs", "", "c;e;x") +
                             property("chameleons", "", ";;m") + property("unionCoverings", "", "n;o;n;o") +
                             property("producers", "", "i;j;k")));
    ASSERT_EQ(LevelData::bubbleConfigDatas.size(), 3u);
    // From here on cells means this reference and hides the helper function of that name.
    const auto& cells = LevelData::bubbleConfigDatas;
    EXPECT_EQ(countTop(11), 1);
    EXPECT_TRUE(cells[1].hasTop(11));
    EXPECT_TRUE(cells[0].hasTop(14));
    EXPECT_EQ(cells[0].param, 0);
    EXPECT_EQ(cells[1].param, 2);
    EXPECT_EQ(cells[2].type, 25);
    EXPECT_TRUE(cells[0].hasTop(21));
    EXPECT_TRUE(cells[1].hasTop(20));
    EXPECT_TRUE(cells[0].hasTop(15));
    EXPECT_TRUE(cells[1].hasTop(16));
    EXPECT_EQ(cells[0].tops.back().value, -1);
}

TEST_F(LevelDataTest, XmlLayerLettersOfEveryList)
{
    struct Case {
        const char* list;
        const char* letter;
        int layer;
    };
    const Case cases[] = {{"flyings", "f", 0}, {"coverings", "b", 2}, {"frozens", "a", 3}, {"locks", "g", 5},
        {"helpers", "h", 11}, {"masks", "k", 18}, {"wings", "l", 19}, {"dCoverings", "p", 22}};
    for (const Case& c : cases) {
        // The first cell gets 0 and must stay without the layer, which shows that entries are
        // matched by position.
        parse(document(2, 1, property("elements", "", "A;A") + property(c.list, "", std::string("0;") + c.letter)));
        EXPECT_FALSE(LevelData::bubbleConfigDatas[0].hasTop(c.layer)) << c.list;
        EXPECT_TRUE(LevelData::bubbleConfigDatas[1].hasTop(c.layer)) << c.list;
    }
}

TEST_F(LevelDataTest, XmlBossProperties)
{
    parse(document(1, 1, property("bossAvgJumpRows", "value=\"3\"") + property("badBubbleCount", "value=\"4\"") +
                             property("badBubble", "value=\"AB\"")));
    EXPECT_EQ(LevelData::defeatThrowData.bossAvgJumpRows, 3);
    EXPECT_EQ(LevelData::defeatThrowData.badBubbleCount, 4);
    EXPECT_EQ(LevelData::defeatThrowData.badBubble.type, 1);
    // The bad bubble is read as a cell code, so AB brings a second colour.
    EXPECT_EQ(LevelData::defeatThrowData.badBubble.colour2, ColorGreen);
}

TEST_F(LevelDataTest, XmlDocumentThatDoesNotParseChangesNothing)
{
    parse(document(11, 3, property("elements", "", cells(33, "A")) + property("move", "value=\"27\"")), 2100);
    const auto before = LevelData::bubbleConfigDatas;
    for (const std::string& bad : {std::string(), std::string("<level width=\"3\""), std::string("plain text"),
             std::string("<a><b></a>")}) {
        // Parsed as level 4, whose charges are zeros in the colour list test above, so a fill
        // taken over despite the failure would show against the 20 of level 2100.
        parse(bad, 4);
        EXPECT_EQ(LevelData::bubbleConfigDatas, before);
        EXPECT_EQ(LevelData::cx, 11);
        EXPECT_EQ(LevelData::bottomBubbleCounts, 27);
        EXPECT_EQ(LevelData::boosterFills[0], 20.0f);
    }
    LevelData::readXmlLevel(2999); // missing file
    EXPECT_EQ(LevelData::bubbleConfigDatas, before);
}

TEST_F(LevelDataTest, XmlWithoutWidthOrWithMissingAttributesHasNoCells)
{
    // Without a width an index cannot be split into column and row, so the elements list gives no
    // cells. The other properties lack a name, a value or a text and have to be passed over.
    parse("<level height=\"3\"><property name=\"elements\">A;B;C</property><property value=\"3\"/>"
          "<property name=\"target\"/><property name=\"chance\"/><property name=\"elements\"/>"
          "<property name=\"badBubble\"/></level>");
    EXPECT_EQ(LevelData::cx, 0);
    EXPECT_TRUE(LevelData::bubbleConfigDatas.empty());

    parse(document(2, 1, property("elements", "", cells(9, "A"))));
    ASSERT_EQ(LevelData::bubbleConfigDatas.size(), 9u) << "entries past the last row stay, below the field";
    EXPECT_EQ(LevelData::bubbleConfigDatas.back().y, 4);
}

TEST_F(LevelDataTest, XmlSecondElementsListNumbersFromZeroAgain)
{
    // The second list starts at column 0, row 0 again and adds to the cells present, so A and C
    // share that place.
    parse(document(2, 2, property("elements", "", "A;B") + property("elements", "", "C")));
    ASSERT_EQ(LevelData::bubbleConfigDatas.size(), 3u);
    EXPECT_EQ(cellsAt(0, 0), 2);
}

TEST_F(LevelDataTest, XmlWhiteSpaceBelongsToTheEntry)
{
    parse(document(3, 1, property("elements", "", "A;\nB;C") + property("helpers", "", " h;h;h")));
    ASSERT_EQ(LevelData::bubbleConfigDatas.size(), 3u);
    EXPECT_EQ(LevelData::bubbleConfigDatas[1].type, 0) << "a code with a leading line break is no code";
    EXPECT_FALSE(LevelData::bubbleConfigDatas[0].hasTop(11));
    EXPECT_TRUE(LevelData::bubbleConfigDatas[1].hasTop(11));
}
