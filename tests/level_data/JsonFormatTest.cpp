/*
 * Checks how the JSON level reader turns a text into the static level data. Small helpers build
 * the JSON from pieces, parse() runs the reader, and the tests compare cells, colours, scores and
 * villain data. They cover the mode codes, the repetition of rows, the table of component ids, the
 * spreading of marks and the villain's templates and routes. Missing keys, texts that do not parse
 * and cells outside the field come last. The expected cells are compared in list order, so the
 * order in which the reader adds them is tested as well.
 */
#include "level_data/LevelDataTestSupport.h"

#include <cstdlib>

using level_test::LevelDataTest;

namespace {

// The level number is part of the input, not just a label: the booster fills depend on it.
void parse(const std::string& json, int level = 20)
{
    LevelData::parseJsonLevel(level, json);
}

// A level of the given mode code, repetition height and cells, with the other keys filled in.
std::string level(const std::string& cells, int gm = 0, int gl = 0, const std::string& more = "")
{
    // The text in more goes in after the cell list, so it has to begin with its own comma. Only
    // the third score is given, 3000, and the reader fills in the two before it.
    return "{\"q\":30,\"gm\":" + std::to_string(gm) + ",\"gl\":" + std::to_string(gl) +
           ",\"c\":3,\"sl\":[0,0,3000],\"g\":[" + cells + "]" + more + "}";
}

// One cell with the component id 0 and a colour, which the reader takes as a plain bubble of type
// 1.
std::string plain(int x, int y, int colour = 1)
{
    return "{\"p\":[" + std::to_string(x) + "," + std::to_string(y) + "],\"b\":[{\"id\":0,\"p\":{\"c\":" +
           std::to_string(colour) + "}}]}";
}

// The rows come in list order and are not sorted, so a comparison also tests where the repeated
// cells are put.
std::vector<int> rowsOf(int column)
{
    std::vector<int> rows;
    for (const BubbleConfigData& cell : LevelData::bubbleConfigDatas) {
        if (cell.x == column) {
            rows.push_back(cell.y);
        }
    }
    return rows;
}

std::vector<int> topKinds(const BubbleConfigData& cell)
{
    std::vector<int> kinds;
    for (const BubbleTopData& top : cell.tops) {
        kinds.push_back(top.kind);
    }
    return kinds;
}

} // namespace

TEST_F(LevelDataTest, JsonModesAndDefaults)
{
    struct Case {
        int gm;
        int mode;
    };
    // Code 3 becomes mode 4, codes 0 and 1 keep their number, and the other codes, -1 among them,
    // fall back to 2.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{4, 2}, Case{5, 2}, Case{-1, 2}}) {
        parse(level(plain(0, 4), c.gm), c.gm == 3 ? 5 : 20);
        EXPECT_EQ(LevelData::mode, c.mode) << c.gm;
    }
    parse(level(plain(0, 4)));
    EXPECT_EQ(LevelData::cx, 11);
    EXPECT_EQ(LevelData::cy, 12) << "a field reaching row 4 is still 12 rows high";
    EXPECT_EQ(LevelData::bottomBubbleCounts, 30);
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{1000, 2000, 3000}));
}

TEST_F(LevelDataTest, JsonRepetitionOfAnEvenField)
{
    parse(level(plain(0, 0) + "," + plain(0, 3) + "," + plain(0, 9), 0, 4));
    EXPECT_EQ(LevelData::cy, 30);
    // Rows under 4 come three times, 4 rows apart: 0, 4, 8 and 3, 7, 11. Row 9 lies below the
    // repeated part and comes once, after the last copy: 9 + 8 = 17. The 30 is three times the 10
    // rows of the given field.
    EXPECT_EQ(rowsOf(0), (std::vector<int>{0, 3, 4, 7, 8, 11, 17}));
}

TEST_F(LevelDataTest, JsonRepetitionOfAnOddField)
{
    parse(level(plain(0, 0) + "," + plain(0, 7) + "," + plain(0, 8), 0, 0, ",\"gmp\":{\"cd\":{\"repeat\":2}}"));
    EXPECT_EQ(LevelData::cy, 17);
    // The field has 9 rows and its second copy starts 8 rows down, on the last row of the first.
    // Row 0 then falls on row 8, where a cell already stands, and only one is kept; rows 7 and 8
    // become 15 and 16, which makes 17 rows.
    EXPECT_EQ(rowsOf(0), (std::vector<int>{0, 7, 8, 15, 16}));

    parse(level(plain(0, 0) + "," + plain(0, 7), 0, 0));
    EXPECT_EQ(rowsOf(0), (std::vector<int>{0, 7})) << "gl 0 without repeat: no repetition";
}

TEST_F(LevelDataTest, JsonComponents)
{
    // Each cell tries one point: id 31 with c or with fc and sc, id 0 without a colour, two of id
    // 21, a long stack of components, then cells that lack a position, a parameter or components.
    parse(level("{\"p\":[0,0],\"b\":[{\"id\":31,\"p\":{\"c\":2}}]},"
                "{\"p\":[1,0],\"b\":[{\"id\":31,\"p\":{\"fc\":1,\"sc\":3}}]},"
                "{\"p\":[2,0],\"b\":[{\"id\":0}]},"
                "{\"p\":[3,0],\"b\":[{\"id\":21}]},{\"p\":[4,0],\"b\":[{\"id\":21}]},"
                "{\"p\":[5,0],\"b\":[{\"id\":0,\"p\":{\"c\":5}},{\"id\":4},{\"id\":8},{\"id\":14},{\"id\":16},"
                "{\"id\":27},{\"id\":34},{\"id\":35},{\"id\":40},{\"id\":19}]},"
                "{\"p\":[6,0],\"b\":[{\"id\":42,\"p\":{\"d\":2,\"s\":3}}]},"
                "{\"b\":[{\"id\":37}]},"
                "{\"p\":[7],\"b\":[{\"id\":99},{\"id\":43}]},"
                "{\"p\":[8,0]}"));
    const auto& cells = LevelData::bubbleConfigDatas;
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[0].type, 1);
    EXPECT_EQ(cells[0].colour, ColorBlue);
    EXPECT_EQ(topKinds(cells[0]), (std::vector<int>{13}));
    EXPECT_EQ(cells[1].colour2, ColorYellow);
    EXPECT_EQ(topKinds(cells[1]), (std::vector<int>{12}));
    EXPECT_EQ(topKinds(cells[2]), (std::vector<int>{12}));
    // Two cells have the same id 21, but the first becomes type 52 and the second 53. The boss
    // position is that of the first.
    EXPECT_EQ(cells[3].type, 52);
    EXPECT_EQ(cells[4].type, 53);
    EXPECT_EQ(LevelData::defeatData.bossPosition, (FieldPoint{3, 0}));
    EXPECT_EQ(cells[5].colour, ColorPurple);
    // The kinds stand in the order of the components in the text: 4 gives 2, 8 gives 0, and so on
    // to 19, which gives 1.
    EXPECT_EQ(topKinds(cells[5]), (std::vector<int>{2, 0, 11, 5, 14, 3, 15, 16, 1}));
    EXPECT_EQ(cells[6].type, 20);
    EXPECT_EQ(cells[6].param, 3) << "s wins over d";
    // A cell without a position or parameter keeps those of the cell before.
    EXPECT_EQ(cells[7].type, 19);
    EXPECT_EQ(cells[7].x, 6);
    EXPECT_EQ(cells[7].param, 3);
    EXPECT_EQ(cells[8].x, 7);
    EXPECT_EQ(cells[8].y, 0);
    // The id 99 has no meaning to the reader and does not stop it: the 43 after it still sets the
    // type.
    EXPECT_EQ(cells[8].type, 56);
    EXPECT_EQ(cells[9].type, 0);
    EXPECT_EQ(cells[9].param, 3) << "a cell without components keeps the parameter too";
}

TEST_F(LevelDataTest, JsonKindsOfTheComponentTable)
{
    // The first number of a pair is the component id in the text, the second the cell type it must
    // become.
    const std::pair<int, int> kinds[] = {{3, 2}, {5, 3}, {6, 21}, {7, 7}, {15, 11}, {25, 12}, {26, 14}, {36, 18},
        {37, 19}, {38, 55}, {39, 17}, {41, 15}, {42, 20}, {43, 56}};
    std::string cells;
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        // Eleven cells go to a row, so the 14 kinds fill row 0 and three places of row 1 and no
        // two share a place.
        cells += (i ? "," : "") + std::string("{\"p\":[") + std::to_string(i % 11) + "," + std::to_string(i / 11) +
                 "],\"b\":[{\"id\":" + std::to_string(kinds[i].first) + "}]}";
    }
    parse(level(cells));
    ASSERT_EQ(LevelData::bubbleConfigDatas.size(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(LevelData::bubbleConfigDatas[i].type, kinds[i].second) << kinds[i].first;
    }
}

TEST_F(LevelDataTest, JsonColoursInPlayAndOrder)
{
    parse("{\"c\":3,\"g\":[" + plain(0, 0, 4) + "],\"pq\":[1,2,3,4,5,6,0,-2],\"sl\":[1,2,300]}");
    // The one cell wears colour 4, green, which is therefore in play, and red and blue fill the
    // count up to three.
    EXPECT_EQ(LevelData::randomColors, (std::vector<BubbleColors>{ColorRed, ColorGreen, ColorBlue}));
    // Colour numbers 1 to 5 go into the order as they stand; 6, 0 and -2 add nothing to it.
    EXPECT_EQ(LevelData::tmpColors,
        (std::vector<BubbleColors>{ColorRed, ColorBlue, ColorYellow, ColorGreen, ColorPurple}));
    EXPECT_EQ(LevelData::orderColors.size(), 5u);
    // The first two scores in the text, 1 and 2, are ignored: they become one and two thirds of
    // the third, 100 and 200 of 300.
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{100, 200, 300}));

    parse("{\"c\":9,\"g\":[],\"sl\":[0,0,0]}");
    EXPECT_EQ(LevelData::randomColors.size(), 6u) << "more colours than exist: all six";
    parse("{\"c\":-3,\"g\":[],\"sl\":[0,0,0]}");
    EXPECT_TRUE(LevelData::randomColors.empty());
}

TEST_F(LevelDataTest, JsonBoosterFillsByLevel)
{
    // Level 4 has no fills, level 5 has the first, and level 11 has the third as well.
    for (auto [lvl, fills] : {std::pair<int, std::vector<float>>{4, {0, 0, 0, 0}}, {5, {20, 0, 0, 0}}, {11, {20, 0, 7, 0}}}) {
        parse(level(plain(0, 0)), lvl);
        EXPECT_EQ(LevelData::boosterFills, fills) << lvl;
    }
}

TEST_F(LevelDataTest, JsonMarkDistributionUpToTheTarget)
{
    std::srand(3);
    // The first cell already bears the mark, component 19 or top kind 1, and it counts towards the
    // target: with ct 4 only three more are given out. The last cell is not a plain bubble and
    // must stay without one.
    std::string cells = "{\"p\":[0,0],\"b\":[{\"id\":0,\"p\":{\"c\":1}},{\"id\":19}]}";
    for (int x = 1; x < 8; ++x) {
        cells += "," + plain(x, 0);
    }
    cells += ",{\"p\":[8,0],\"b\":[{\"id\":3}]}";
    parse(level(cells, 2, 0, ",\"gmp\":{\"ct\":4}"));
    int marked = 0;
    for (const BubbleConfigData& cell : LevelData::bubbleConfigDatas) {
        marked += cell.hasTop(1);
        if (cell.type != 1) {
            EXPECT_FALSE(cell.hasTop(1));
        }
    }
    EXPECT_EQ(marked, 4);

    // A target that can never be reached must not keep the reader drawing for ever. The next parse
    // tries the same with no cells at all.
    parse(level("{\"p\":[0,0],\"b\":[{\"id\":3}]}", 2, 0, ",\"gmp\":{\"ct\":100000}"));
    EXPECT_FALSE(LevelData::bubbleConfigDatas[0].hasTop(1)) << "no plain bubble: the distribution ends";
    parse(level("", 2, 0, ",\"gmp\":{\"ct\":5}"));
    EXPECT_TRUE(LevelData::bubbleConfigDatas.empty());
}

TEST_F(LevelDataTest, JsonVillainData)
{
    // The shares 0.25 and 0.3 belong to templates 1 and 2, and template 0 takes the rest, 100 - 25
    // - 30 = 45. Template 7 has no share and is left out, so three remain.
    parse("{\"q\":20,\"gm\":3,\"gl\":0,\"c\":2,\"sl\":[0,0,900],\"g\":[" + plain(0, 1) + "],"
          "\"gmp\":{\"bl\":20,\"rp\":[[[5,3],[4,2]],[[2,1,9],[1]],[[2,1]],[]],"
          "\"rct\":{\"rip\":[{\"id\":1,\"b\":[{\"id\":0,\"p\":{\"c\":1,\"d\":4}}]},{\"id\":2,\"b\":[{\"id\":42}]},"
          "{\"id\":0,\"b\":[{\"id\":3}]},{\"id\":7,\"b\":[{\"id\":3}]}],"
          "\"rca\":[{\"ri\":[{\"id\":1,\"p\":0.25},{\"id\":2,\"p\":0.3}]}]}}}", 12);
    const DefeatData& villain = LevelData::defeatData;
    EXPECT_EQ(LevelData::mode, 4);
    EXPECT_EQ(villain.bossLife, 20);
    // The text gives no rate, so this is the reader's own default; the next test gives one and
    // gets 40.
    EXPECT_EQ(villain.glowwormRate, 13);
    EXPECT_EQ(villain.spawnWeights, (std::vector<int>{25, 30, 45}));
    ASSERT_EQ(villain.spawnTemplates.size(), 3u);
    EXPECT_EQ(villain.spawnTemplates[0].colour, ColorRed);
    EXPECT_EQ(villain.spawnTemplates[0].param, 4);
    EXPECT_EQ(villain.spawnTemplates[1].type, 20);
    EXPECT_EQ(villain.spawnTemplates[1].param, 4) << "param carries over from the template before";
    EXPECT_EQ(villain.spawnTemplates[2].type, 2);
    ASSERT_EQ(villain.routes.size(), 4u);
    EXPECT_EQ(villain.routes[0], (std::vector<FieldPoint>{{5, 3}, {4, 2}}));
    // The point [1] lacks its second number, which reads as -1 here. The route without points is
    // kept too, so routes hold their index.
    EXPECT_EQ(villain.routes[1][1], (FieldPoint{1, -1}));
    EXPECT_TRUE(villain.routes[3].empty());
    // Skulls first, one per distinct route start, ordered by column then row.
    const auto& cells = LevelData::bubbleConfigDatas;
    // The routes start at (5, 3), (2, 1), (2, 1) again and nowhere, which gives two skulls, and
    // the plain cell of the text follows them.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].type, 54);
    EXPECT_EQ(cells[0].x, 2);
    EXPECT_EQ(cells[0].y, 1);
    EXPECT_EQ(cells[1].type, 54);
    EXPECT_EQ(cells[1].x, 5);
    EXPECT_EQ(cells[2].type, 1);
    EXPECT_EQ(LevelData::randomColors, (std::vector<BubbleColors>{ColorRed, ColorBlue}))
        << "template colours do not count as used";
}

TEST_F(LevelDataTest, JsonSharesThatLeaveNothingSkipTheRestTemplate)
{
    // Two shares of 0.5 use up the whole 100, so template 0 gets no entry. The ids 1 and 2 have no
    // template in the text, and the list stays empty.
    parse("{\"gm\":3,\"g\":[],\"sl\":[0,0,0],\"gmp\":{\"bl\":1,\"glowwormRate\":40,\"rct\":{\"rip\":[{\"id\":0,\"b\":[]}],"
          "\"rca\":[{\"ri\":[{\"id\":1,\"p\":0.5},{\"id\":2,\"p\":0.5}]}]}}}");
    EXPECT_TRUE(LevelData::defeatData.spawnTemplates.empty());
    EXPECT_EQ(LevelData::defeatData.glowwormRate, 40);
}

TEST_F(LevelDataTest, JsonMissingKeysReadAsZeroAndEmpty)
{
    parse("{}");
    // A missing gm gives mode 2, as an unknown code does, and not the mode 0 of a gm that says 0.
    EXPECT_EQ(LevelData::mode, 2);
    EXPECT_EQ(LevelData::bottomBubbleCounts, 0);
    EXPECT_EQ(LevelData::cy, 12);
    EXPECT_TRUE(LevelData::starScores.empty());

    parse("{\"gm\":3,\"sl\":[1],\"g\":[{\"p\":[0,0],\"b\":[{\"id\":31,\"p\":{}}]}],\"gmp\":{\"rct\":{\"rca\":[]}}}");
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{1})) << "too short for a third score: kept as given";
    // Without any colour key, id 31 gives both tops, 13 and 12, where c alone gave 13 and fc with
    // sc gave 12.
    EXPECT_EQ(topKinds(LevelData::bubbleConfigDatas[0]), (std::vector<int>{13, 12}));
    EXPECT_EQ(LevelData::defeatData.spawnWeights, std::vector<int>{});
}

TEST_F(LevelDataTest, JsonTextThatDoesNotParseChangesNothing)
{
    // Level 12 sets the first booster fill to 20. The bad texts are read as level 3, which has
    // none, so a reader that set the fills before it failed would show.
    parse(level(plain(0, 0)), 12);
    const auto cells = LevelData::bubbleConfigDatas;
    // Two of these are valid JSON, a list and a number, but not an object, and they must change
    // nothing either.
    for (const std::string& bad : {std::string(), std::string("[1,2]"), std::string("{\"q\":"), std::string("42")}) {
        parse(bad, 3);
        EXPECT_EQ(LevelData::bubbleConfigDatas, cells);
        EXPECT_EQ(LevelData::boosterFills[0], 20.0f);
    }
}

TEST_F(LevelDataTest, JsonCellsOutsideTheFieldAreKeptBeforeTheMarkDraws)
{
    // Mode 2 marks draw over the whole list: the cells outside the field take part.
    std::srand(3);
    // The target of 5 equals the number of cells, so it is reached only if the four outside the
    // field get a mark too. Row 2147483646 is the last whose successor still fits in an int, as
    // the value of cy below shows.
    parse(level(plain(-1, 0) + "," + plain(11, 0) + "," + plain(3, -2) + "," + plain(3, 2147483646) + "," + plain(2, 3),
        2, 0, ",\"gmp\":{\"ct\":5}"));
    ASSERT_EQ(LevelData::bubbleConfigDatas.size(), 5u);
    EXPECT_EQ(LevelData::bubbleConfigDatas[1].x, 11);
    EXPECT_EQ(LevelData::cy, 2147483647);
    for (const BubbleConfigData& cell : LevelData::bubbleConfigDatas) {
        EXPECT_EQ(topKinds(cell).back(), 1) << cell.x << "," << cell.y;
    }
}
