// The door from level data to the field: every cell code, configuration record and line record
// becomes its node with its kind, colours, layers and marks.

#include <functional>
#include <set>

#include "board/nodes/CellFactoryTestSupport.h"
#include "board/nodes/NodeBubbleCannon.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleCrackable.h"
#include "board/nodes/NodeBubbleKind12.h"
#include "board/nodes/NodeBubbleKind19.h"
#include "board/nodes/NodeBubbleKind24.h"
#include "board/nodes/NodeBubbleKind30.h"
#include "board/nodes/NodeBubbleKind32.h"
#include "board/nodes/NodeBubbleKind33.h"
#include "board/nodes/NodeBubbleKind35.h"
#include "board/nodes/NodeBubbleKind38.h"
#include "board/nodes/NodeBubbleKind42.h"
#include "board/nodes/NodeBubbleKind43.h"
#include "board/nodes/NodeBubbleKind44.h"
#include "board/nodes/NodeBubbleKind48.h"
#include "board/nodes/NodeBubbleRotator.h"
#include "board/nodes/NodeBubbleWorm.h"
#include "level_data/BubbleConfigData.h"

namespace {

using board_test::CellFactoryTest;
using Check = std::function<void(NodeBubble&)>;

// These numbers serve twice: as indexes into a cell's layers array in the expectations, and as the
// top marks handed to addTop in configuration records. They are not the layer argument of
// createByCode, which has its own numbering: argument 6 lays kIce (3) and argument 8 lays kOctopus
// (16).
constexpr int kGem = 1;
constexpr int kCoat = 2;
constexpr int kIce = 3;
constexpr int kNet = 5;
constexpr int kElves = 11;
constexpr int kRandomColor = 12;
constexpr int kRandomSecondColor = 13;
constexpr int kPanda = 14;
constexpr int kOctopus = 16;
constexpr int kCrown = 17;
// The highest number that is still a layer. The marks test below uses 23 as the first value that
// must be ignored.
constexpr int kAlien = 22;

// What a made cell must show: its kind, colour, second colour and layers, and whatever else the
// case checks.
struct Expect {
    // Fields left out of a case are still checked, against their defaults. A case written as just
    // {BubbleEmpty} therefore demands colour 0, second colour 0 and no layer at all, so a factory
    // that lays an extra layer fails even the shortest row.
    int kind;
    int color = 0;
    int second = 0;
    std::vector<int> layers = {};
    // Holds what the common fields can't express, such as an angle or state of one node class. It
    // runs last, after the kind has been compared.
    Check check = {};
};

// Compares a made cell with its expectation and puts the case name in each message, since the
// table tests call this in a loop and a failure would otherwise not tell its row.
void expectCell(NodeBubble* cell, const Expect& expect, const std::string& name)
{
    // A fatal assertion leaves this helper only, so the lines below never touch a null cell, but
    // the calling test carries on after the call.
    ASSERT_NE(cell, nullptr) << name;
    EXPECT_EQ(cell->type, expect.kind) << name;
    EXPECT_EQ(cell->color, expect.color) << name;
    EXPECT_EQ(cell->colorValue, expect.second) << name;
    std::vector<int> on;
    // Collects the set layers in rising order, and the comparison below is between vectors.
    // Expected lists must therefore be written in rising order too: {kElves, kRandomColor} is 11,
    // 12, and the "@D" case lists 12 before 13 although its marks are added the other way round.
    for (int i = 0; i < kBubbleLayerCount; ++i) {
        if (cell->layers[static_cast<std::size_t>(i)]) {
            on.push_back(i);
        }
    }
    EXPECT_EQ(on, expect.layers) << name;
    // Calling an empty std::function throws std::bad_function_call, so rows without an extra check
    // have to be skipped here.
    if (expect.check) {
        expect.check(*cell);
    }
}

// Gives a check access to the fields of one node class. The cast is to a reference, so a cell of
// another class throws std::bad_cast and fails the test instead of reading fields that are not
// there.
template <typename T>
T& as(NodeBubble& cell)
{
    return dynamic_cast<T&>(cell);
}

// ---- keyword cell codes

struct CodeCase {
    int code;
    // The layer argument of createByCode, not an index into the cell's layers. Some values set a
    // layer, others a state: 5 lays kNet, while 3 and 4 set coverState to 2 and 1, and 10 sets
    // chained.
    int layer;
    Expect expect;
};

// Runs fixed cell codes through createByCode and checks the node, its place and its number label.
// Codes 7 and 29 are left out because their colours come from the level pool; the pool tests below
// feed the draws for them.
TEST_F(CellFactoryTest, CellCodesMakeTheirNodes)
{
    // A coloured row reads kind, colour, second colour, layers. Code 30 gives colour 1 with second
    // colour 4, and code 13 gives colour 3 with a gem and no second colour. For the counter the
    // third value, 5, is what it keeps in colorValue, the field coloured bubbles use for their
    // second colour.
    const CodeCase cases[] = {
        {0, 0, {BubbleEmpty}},
        {1, 0, {BubbleColored, 1}},
        {5, 0, {BubbleColored, 5}},
        {13, 0, {BubbleColored, 3, 0, {kGem}}},
        {59, 0, {BubbleColored, 9, 0, {kCrown}}},
        {30, 0, {BubbleColored, 1, 4}},
        {32, 0, {BubbleColored, 2, 1}},
        {51, 0, {BubbleColored, 5, 3}},
        {67, 0, {BubbleColored, 8, 3}},
        {78, 0, {BubbleColored, 2, 5}},
        {23, 0, {BubbleColored, 1, 0, {kElves}}},
        {41, 0, {BubbleColored, 2, 0, {kElves}}},
        {92, 0, {BubbleColored, 8, 0, {kElves}}},
        {64, 0, {BubbleColored, 8}},
        {93, 0, {BubbleColored, 6, 0, {kGem}}},
        {6, 0, {BubbleRegularBottle}},
        {16, 0, {BubbleKind17}},
        {17, 0, {BubbleKind2}},
        {18, 0, {BubbleKind18}},
        {19, 0, {BubbleWorm, 0, 0, {}, [](NodeBubble& c) { EXPECT_FALSE(as<NodeBubbleWorm>(c).mirrored); }}},
        {20, 0, {BubbleWorm, 0, 0, {}, [](NodeBubble& c) { EXPECT_TRUE(as<NodeBubbleWorm>(c).mirrored); }}},
        {25, 0, {BubbleKind19, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind19>(c).hangState, 1); }}},
        {27, 0, {BubbleKind19, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind19>(c).hangState, -1); }}},
        {26, 0, {BubbleCounter, 0, 5}},
        {33, 0, {BubbleLeaf}},
        {34, 0, {BubbleKind12, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind12>(c).needleAngle, -30); }}},
        {37, 0, {BubbleKind12, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind12>(c).needleAngle, 90); }}},
        {42, 0, {BubbleKind11}},
        {43, 0, {BubbleKind3}},
        {47, 0, {BubbleKind7}},
        {96, 0, {BubbleKind10}},
        {97, 0, {BubbleKind50}},
        // Codes without a class of their own, and numbers outside the table.
        {8, 0, {BubbleKind10}},
        {61, 0, {BubbleKind10}},
        {-3, 0, {BubbleKind10}},
        {98, 0, {BubbleKind10}},
        // The layer argument.
        {5, 6, {BubbleColored, 5, 0, {kIce}}},
        {2, 1, {BubbleColored, 2, 0, {kCoat}}},
        {2, 3, {BubbleColored, 2, 0, {}, [](NodeBubble& c) { EXPECT_EQ(c.coverState, 2); }}},
        {2, 4, {BubbleColored, 2, 0, {}, [](NodeBubble& c) { EXPECT_EQ(c.coverState, 1); }}},
        {2, 5, {BubbleColored, 2, 0, {kNet}}},
        {2, 8, {BubbleColored, 2, 0, {kOctopus}}},
        {2, 10, {BubbleColored, 2, 0, {}, [](NodeBubble& c) { EXPECT_TRUE(c.chained); }}},
        {0, 6, {BubbleEmpty, 0, 0, {kIce}}},
        // Layer codes no level uses lay nothing.
        {2, 2, {BubbleColored, 2, 0, {}, [](NodeBubble& c) { EXPECT_EQ(c.coverState, -1); }}},
        {2, 7, {BubbleColored, 2}},
        {2, -1, {BubbleColored, 2}},
        {2, 11, {BubbleColored, 2}},
    };
    for (const CodeCase& c : cases) {
        const std::string name = "code " + std::to_string(c.code) + " layer " + std::to_string(c.layer);
        // Column 4 and row 7 differ from each other and from zero, so swapped or dropped
        // coordinates show up in the checks below.
        NodeBubble* cell = keep(NodeBubble::createByCode(c.code, c.layer, 4, 7));
        expectCell(cell, c.expect, name);
        EXPECT_EQ(cell->column, 4) << name;
        EXPECT_EQ(cell->row, 7) << name;
        // The cell keeps the code it was asked for even when that code has no cell of its own: -3
        // and 98 become BubbleKind10 but still report -3 and 98.
        EXPECT_EQ(cell->cellCode, c.code) << name;
        // A code without a cell of its own shows its number; every other code none.
        const bool numbered = c.expect.kind == BubbleKind10 && c.code != 96;
        // Code 96 makes a BubbleKind10 by right, the same kind the unknown codes fall back to. The
        // kind can't tell the two apart, so the label does: code 8 must show "8", code 96 nothing.
        EXPECT_EQ(labels(cell), numbered ? std::vector<std::string>{std::to_string(c.code)} : std::vector<std::string>{})
            << name;
    }
}

TEST_F(CellFactoryTest, UnknownCodesShowTheirNumberInRed)
{
    // Takes the last child, so the number label has to be added to the cell after its other
    // children. The cast also requires an engine::Label; a LabelAtlas, which labels() accepts as
    // well, would give null here.
    auto* label = dynamic_cast<engine::Label*>(keep(NodeBubble::createByCode(8, 0, 0, 0))->getChildren().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 0, 0, 255));
}

TEST_F(CellFactoryTest, PoolColouredCodesDrawFromTheLevelPool)
{
    // The order of this list matters, because a draw picks by its remainder: with three colours,
    // draw 3 gives index 0 (yellow), 1 gives blue and 2 gives pink.
    LevelData::randomColors = {ColorYellow, ColorBlue, ColorPink};
    // Code 7: the colour, then the elves draw (below 3 of 100 gives elves).
    feedPool({3, 102});
    NodeBubble* seven = keep(NodeBubble::createByCode(7, 0, 0, 0));
    // Draw 3 wraps to index 0, yellow. Draw 102 counts as 2 of 100, below 3, so the elves come.
    // Both draws lie past their range to show that the remainder is taken.
    expectCell(seven, {BubbleColored, ColorYellow, 0, {kElves, kRandomColor}}, "code 7 with elves");
    // Pink from index 2, then 3, the first elves draw that is no longer below the limit of 3.
    feedPool({2, 3});
    expectCell(keep(NodeBubble::createByCode(7, 0, 0, 0)), {BubbleColored, ColorPink, 0, {kRandomColor}},
               "code 7 without elves");

    // Code 29: the second colour is drawn again until it differs.
    feedPool({1, 1, 0});
    // Draw 1 makes the colour blue, the next 1 would make the second colour blue too and is thrown
    // away, and 0 gives yellow.
    expectCell(keep(NodeBubble::createByCode(29, 0, 0, 0)), {BubbleColored, ColorBlue, ColorYellow}, "code 29");

    // Without a pool: one of the first five colours.
    LevelData::randomColors.clear();
    // 9 leaves 4 when divided by five, the fifth colour, so colour 5 is expected. Draw 0 then
    // brings the elves.
    feedPool({9, 0});
    expectCell(keep(NodeBubble::createByCode(7, 0, 0, 0)), {BubbleColored, 5, 0, {kElves, kRandomColor}},
               "code 7 without a pool");
}

// Guards against an endless loop: where a colour is redrawn until it differs from another, a pool
// with a single colour can never satisfy it, and the factory has to give up and accept equal
// colours.
TEST_F(CellFactoryTest, DrawsThatMustDifferEndWithAOneColourPool)
{
    // Every draw of this pool gives red: the cell is still made, with the two colours alike.
    LevelData::randomColors = {ColorRed};
    // No draws are fed because whatever number comes up, one entry leaves only index 0.
    NodeBubble* two = keep(NodeBubble::createByCode(29, 0, 0, 0));
    expectCell(two, {BubbleColored, ColorRed, ColorRed}, "code 29, one colour");

    BubbleConfigData config;
    config.type = BubbleColored;
    config.colour = ColorRed;
    config.addTop(kRandomSecondColor);
    expectCell(keep(NodeBubble::createFromConfig(config)), {BubbleColored, ColorRed, ColorRed, {kRandomSecondColor}},
               "top 13, one colour");

    // A data value above 6 draws a group colour, which the run memory repeats for codes below 27.
    LevelData::lumoTapRandomColors[0] = {ColorGreen, ColorGreen, ColorGreen};
    // The group-colour memory outlives a single cell, so a run left by earlier calls could supply
    // a colour other than green. It is emptied after the group list is set and before the cell is
    // made.
    forgetGroupColor();
    // Type 3 is green itself and data value 7 asks for a group colour, which the list can only
    // make green. The run memory would hand out the same colour again on a redraw, so this is a
    // second way to get stuck.
    NodeBubble* line = keep(NodeBubble::createFromFields(3, 0, 7, -1, -1, 0, 0));
    expectCell(line, {BubbleColored, ColorGreen, ColorGreen}, "line record, group colour equal to the colour");
}

// ---- configuration records

struct ConfigCase {
    const char* name;
    BubbleConfigData config;
    Expect expect;
};

// Builds a record in one expression for the case tables. Marks are added in the order given, which
// matters when two of them draw colours. The position is left alone; the table test fills in x and
// y itself.
BubbleConfigData config(int type, int colour = 0, int colour2 = 0, int param = 0, std::vector<int> tops = {})
{
    BubbleConfigData data;
    data.type = type;
    data.colour = colour;
    data.colour2 = colour2;
    data.param = param;
    for (int top : tops) {
        data.addTop(top);
    }
    return data;
}

// In a configuration record the type number is the kind of the node, as the loop over kinds at the
// end relies on. Cell codes and line records number their cells differently: line type 12 makes
// BubbleKind22, not BubbleKind12.
TEST_F(CellFactoryTest, ConfigRecordsMakeTheirNodes)
{
    // What param means depends on the kind. For the needle the angle goes up by 60 from -90, so 0
    // gives -90, 2 gives 30 and 3 gives 90. For a panda, 0 is closed (coverState 2) and 1 is open
    // (coverState 1).
    const ConfigCase cases[] = {
        {"plain", config(1, 3), {BubbleColored, 3}},
        {"two colours", config(1, 3, 5), {BubbleColored, 3, 5}},
        {"closed panda", config(1, 3, 0, 0, {kPanda}),
         {BubbleColored, 3, 0, {kPanda}, [](NodeBubble& c) { EXPECT_EQ(c.coverState, 2); }}},
        {"open panda", config(1, 3, 0, 1, {kPanda}),
         {BubbleColored, 3, 0, {kPanda}, [](NodeBubble& c) { EXPECT_EQ(c.coverState, 1); }}},
        {"alien", config(1, 2, 0, 0, {kAlien}),
         {BubbleColored, 2, 0, {kAlien}, [](NodeBubble& c) { EXPECT_EQ(c.alienVariant, 1); }}},
        {"gem and ice", config(1, 4, 0, 0, {kGem, kIce}), {BubbleColored, 4, 0, {kGem, kIce}}},
        {"needle 0", config(12, 0, 0, 0),
         {BubbleKind12, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind12>(c).needleAngle, -90); }}},
        {"needle 2", config(12, 0, 0, 2),
         {BubbleKind12, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind12>(c).needleAngle, 30); }}},
        {"needle 3", config(12, 0, 0, 3),
         {BubbleKind12, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind12>(c).needleAngle, 90); }}},
        {"hang 0", config(19, 0, 0, 0),
         {BubbleKind19, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind19>(c).hangState, 1); }}},
        {"hang 1", config(19, 0, 0, 1),
         {BubbleKind19, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind19>(c).hangState, -1); }}},
        {"worm 0", config(20, 0, 0, 0),
         {BubbleWorm, 0, 0, {}, [](NodeBubble& c) { EXPECT_FALSE(as<NodeBubbleWorm>(c).mirrored); }}},
        {"worm 3", config(20, 0, 0, 3),
         {BubbleWorm, 0, 0, {}, [](NodeBubble& c) { EXPECT_TRUE(as<NodeBubbleWorm>(c).mirrored); }}},
        {"bottle", config(14), {BubbleRegularBottle}},
        {"counter", config(21), {BubbleCounter, 0, 5}},
    };
    for (const ConfigCase& c : cases) {
        // The table is const, so the position goes into a copy. x must arrive as the column and y
        // as the row.
        BubbleConfigData data = c.config;
        data.x = 6;
        data.y = 9;
        NodeBubble* cell = keep(NodeBubble::createFromConfig(data));
        expectCell(cell, c.expect, c.name);
        EXPECT_EQ(cell->column, 6) << c.name;
        EXPECT_EQ(cell->row, 9) << c.name;
    }

    // The kinds made with their defaults, and the ones the factory does not make.
    const std::set<int> made = {2, 3, 4, 6, 7, 11, 14, 15, 16, 17, 18, 21, 25, 52, 53, 54, 55, 56, 57, 58,
                                59, 60, 61, 62, 63, 64, 65, 66, 67};
    // Starts below the first kind and runs past the last one made, 67, so both ends are covered. A
    // kind that the factory learns to make must be added to the set above, or this loop fails.
    for (int kind = -1; kind <= 70; ++kind) {
        // These kinds have rows of their own in the table above, with the colours or params that
        // matter to them.
        if (kind == 1 || kind == 12 || kind == 19 || kind == 20) {
            continue;
        }
        NodeBubble* cell = keep(NodeBubble::createFromConfig(config(kind)));
        if (made.count(kind) != 0) {
            // Ends the test on a null cell, which the next line would otherwise dereference.
            ASSERT_NE(cell, nullptr) << "kind " << kind;
            EXPECT_EQ(cell->type, kind);
        } else {
            EXPECT_EQ(cell, nullptr) << "kind " << kind;
        }
    }
}

// Params with no fixed meaning for their kind, 4 for the needle and 2 for the hanging cell and the
// worm, are answered by a random choice. The sets collect what came up over many cells.
TEST_F(CellFactoryTest, ConfigParamsOutsideTheTableAreDrawn)
{
    std::set<int> angles;
    std::set<int> hangs;
    std::set<bool> mirrors;
    // Enough rounds that a value is hardly ever missed: with four equally likely angles, the
    // chance that one of them fails to appear in 64 draws is about 4 in 100 million.
    for (int i = 0; i < 64; ++i) {
        angles.insert(as<NodeBubbleKind12>(*keep(NodeBubble::createFromConfig(config(12, 0, 0, 4)))).needleAngle);
        hangs.insert(as<NodeBubbleKind19>(*keep(NodeBubble::createFromConfig(config(19, 0, 0, 2)))).hangState);
        mirrors.insert(as<NodeBubbleWorm>(*keep(NodeBubble::createFromConfig(config(20, 0, 0, 2)))).mirrored);
    }
    // Comparing whole sets checks both directions: each of the four angles must turn up, and
    // nothing else may.
    EXPECT_EQ(angles, (std::set<int>{-90, -30, 30, 90}));
    EXPECT_EQ(hangs, (std::set<int>{-1, 1}));
    EXPECT_EQ(mirrors, (std::set<bool>{false, true}));
    std::set<int> covers;
    // Two outcomes need fewer rounds. Param 5 is neither 0 (closed) nor 1 (open), so the cover is
    // drawn.
    for (int i = 0; i < 32; ++i) {
        covers.insert(keep(NodeBubble::createFromConfig(config(1, 2, 0, 5, {kPanda})))->coverState);
    }
    EXPECT_EQ(covers, (std::set<int>{1, 2}));
}

TEST_F(CellFactoryTest, ConfigMarksOutsideTheLayersAreIgnored)
{
    // The ice comes last on purpose: it must still be laid after the marks before it were passed
    // over. -1 and 23 lie just outside the two ends, and 1 << 20 is far beyond the layers array.
    BubbleConfigData data = config(1, 3, 0, 0, {-1, 23, 99, 1 << 20, kIce});
    NodeBubble* cell = keep(NodeBubble::createFromConfig(data));
    expectCell(cell, {BubbleColored, 3, 0, {kIce}}, "marks outside 0..22");
}

TEST_F(CellFactoryTest, RandomColourMarksDrawColours)
{
    LevelData::randomColors = {ColorRed, ColorGreen, ColorPurple};
    // Top 12: the colour differs from the second colour; then the elves draw.
    feedPool({0, 1, 2});
    // Draw 0 gives red, which the second colour already has, so it is drawn again: 1 gives green.
    // The 2 left over is the elves draw, below 3.
    expectCell(keep(NodeBubble::createFromConfig(config(1, 0, ColorRed, 0, {kRandomColor}))),
               {BubbleColored, ColorGreen, ColorRed, {kElves, kRandomColor}}, "top 12, elves at 2 of 100");
    // Index 2 is purple, which differs from red at once, so the very next draw decides the elves.
    feedPool({2, 3});
    expectCell(keep(NodeBubble::createFromConfig(config(1, 0, ColorRed, 0, {kRandomColor}))),
               {BubbleColored, ColorPurple, ColorRed, {kRandomColor}}, "top 12, no elves at 3");

    // On a villain level the elves chance grows with the attempts of this run.
    LevelData::mode = 4;
    // With rate 10 and 2 attempts the limit is 10 x 2 = 20 of 100, in place of the usual 3. Draw
    // 19 below still brings the elves, draw 20 no longer does.
    LevelData::defeatData.glowwormRate = 10;
    LayerBubbleBoard::levelPlayTimes = 2;
    feedPool({0, 19});
    EXPECT_TRUE(keep(NodeBubble::createFromConfig(config(1, 0, 0, 0, {kRandomColor})))->hasLayer(BubbleLayer::Elves));
    feedPool({0, 20});
    EXPECT_FALSE(keep(NodeBubble::createFromConfig(config(1, 0, 0, 0, {kRandomColor})))->hasLayer(BubbleLayer::Elves));

    // Top 13: the second colour differs from the colour; the XML "@D" order (13, then 12).
    feedPool({2, 5, 0, 50});
    // Mark 13 goes first: draw 2 makes the second colour purple. Mark 12 then draws 5, which wraps
    // to index 2 and is purple again, so it is redrawn: 0 gives red. 50 is above the villain
    // level's limit of 20, so no elves.
    expectCell(keep(NodeBubble::createFromConfig(config(1, 0, 0, 0, {kRandomSecondColor, kRandomColor}))),
               {BubbleColored, ColorRed, ColorPurple, {kRandomColor, kRandomSecondColor}}, "@D");

    // On a cell that is no coloured bubble the marks only set their flags.
    const std::size_t poolBefore = LayerBubbleBoard::rands.size();
    expectCell(keep(NodeBubble::createFromConfig(config(2, 0, 0, 0, {kRandomColor}))),
               {BubbleKind2, 0, 0, {kRandomColor}}, "top 12 on an obstacle");
    // An unchanged pool shows that the mark took no draw. Had it done so, the cells made
    // afterwards would get different colours.
    EXPECT_EQ(LayerBubbleBoard::rands.size(), poolBefore);
}

// ---- line records

struct FieldsCase {
    const char* name;
    int typeId;
    int subType;
    // -1 means no data value. 0 is a real value: on a coloured bubble it names blue as the second
    // colour.
    int dataValue;
    // A second mark code laid over the cell, with -1 for none.
    int overlay;
    Expect expect;
};

// Line records have a numbering of their own, which the factory turns into kinds. The type picks
// the node, and the sub-type, data value or overlay may change it: type 2 is a plain coloured
// bubble, but with sub-type 158 a BubbleThankFairy.
TEST_F(CellFactoryTest, LineRecordsMakeTheirNodes)
{
    LevelData::cy = 20;
    // File colours are not the node's colours throughout: 0 stands for 4, 69 for 5 and 70 for 6.
    // Types 5 and 6 are taken by the fire and water balls, so a plain 5 must not become a bubble
    // of colour 5. For iron chain type 17 the data value gives the first colour, not the second.
    const FieldsCase cases[] = {
        {"file colour 0 is blue", 0, 0, -1, -1, {BubbleColored, 4}},
        {"colour 1", 1, 0, -1, -1, {BubbleColored, 1}},
        {"colour 69", 69, 0, -1, -1, {BubbleColored, 5}},
        {"colour 70", 70, 0, -1, -1, {BubbleColored, 6}},
        {"second colour from the data value", 1, 0, 2, -1, {BubbleColored, 1, 2}},
        {"data value 0 is blue too", 2, 0, 0, -1, {BubbleColored, 2, 4}},
        {"colour fairy", 2, 158, -1, -1, {BubbleThankFairy, 2}},
        {"colour crystal", 3, 157, -1, -1, {BubbleKind39, 3}},
        {"colour-taking cell", 69, 132, -1, -1, {BubbleKind34, 5}},
        {"fire ball", 5, 0, 0, -1, {BubbleKind4}},
        {"water ball", 6, 0, 0, -1, {BubbleKind7}},
        {"green ball", 7, 0, 0, -1, {BubbleGreenProp}},
        {"bomb ball", 8, 0, 0, -1, {BubbleKind3}},
        {"obstacle", 10, 0, 0, -1, {BubbleKind2}},
        {"rock", 11, 0, 0, -1, {BubbleKind23}},
        {"hatching", 12, 0, 0, -1, {BubbleKind22}},
        {"trigger", 13, 0, 0, -1, {BubbleKind26}},
        {"iron chain type", 17, 0, 3, -1,
         {BubbleColored, 3, 0, {}, [](NodeBubble& c) { EXPECT_EQ(c.ironChainVariant, 17); }}},
        {"iron chain overlay", 1, 0, -1, 17,
         {BubbleColored, 1, 0, {}, [](NodeBubble& c) { EXPECT_EQ(c.ironChainVariant, 17); }}},
        {"bounce 30", 30, 0, 0, -1,
         {BubbleKind24, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind24>(c).variant, 30); }}},
        {"kind 27", 63, 0, 0, -1, {BubbleKind27}},
        {"kind 28", 64, 0, 0, -1, {BubbleKind28}},
        {"kind 29", 68, 0, 0, -1, {BubbleKind29}},
        {"cloud", 76, 0, 0, -1, {BubbleKind30}},
        {"glass", 75, 0, 0, -1, {BubbleKind40}},
        {"cannon 78", 78, 0, 0, -1,
         {BubbleCannon, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleCannon>(c).turnsPerShot, 3); }}},
        {"cannon 81", 81, 0, 0, -1,
         {BubbleCannon, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleCannon>(c).turnsPerShot, 2); }}},
        {"switch on", 84, 0, 0, -1,
         {BubbleKind32, 0, 0, {}, [](NodeBubble& c) { EXPECT_TRUE(as<NodeBubbleKind32>(c).switchedOn); }}},
        {"switch off", 85, 0, 0, -1,
         {BubbleKind32, 0, 0, {}, [](NodeBubble& c) { EXPECT_FALSE(as<NodeBubbleKind32>(c).switchedOn); }}},
        {"countdown 124", 124, 0, 0, -1, {BubbleKind33, 0, 0, {}, [](NodeBubble& c) {
             // The count is 133 less the type: 133 - 124 = 9 here, and 133 - 129 = 4 in the next
             // case.
             EXPECT_EQ(as<NodeBubbleKind33>(c).count, 9);
             EXPECT_TRUE(as<NodeBubbleKind33>(c).active) << "row 5 is below 8";
         }}},
        {"countdown 129", 129, 0, 0, -1,
         {BubbleKind33, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind33>(c).count, 4); }}},
        {"rotator 134", 134, 0, 0, -1,
         {BubbleRotator, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleRotator>(c).direction, -1); }}},
        {"rotator 135", 135, 0, 0, -1,
         {BubbleRotator, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleRotator>(c).direction, 1); }}},
        {"bamboo 137", 137, 0, 0, -1, {BubbleCrackable, 0, 0, {}, [](NodeBubble& c) {
             // The bamboo rows fit three stages of three angles counted from 137. Type 141 is 4
             // further on: 4 / 3 = 1 step down from stage 2, and remainder 1 is the middle angle,
             // 0. Type 145 is 8 on, which gives stage 0 and angle 60.
             EXPECT_EQ(as<NodeBubbleCrackable>(c).crackStage, 2);
             EXPECT_EQ(as<NodeBubbleCrackable>(c).angle, -60);
         }}},
        {"bamboo 141", 141, 0, 0, -1, {BubbleCrackable, 0, 0, {}, [](NodeBubble& c) {
             EXPECT_EQ(as<NodeBubbleCrackable>(c).crackStage, 1);
             EXPECT_EQ(as<NodeBubbleCrackable>(c).angle, 0);
         }}},
        {"bamboo 145", 145, 0, 0, -1, {BubbleCrackable, 0, 0, {}, [](NodeBubble& c) {
             EXPECT_EQ(as<NodeBubbleCrackable>(c).crackStage, 0);
             EXPECT_EQ(as<NodeBubbleCrackable>(c).angle, 60);
         }}},
        {"spinner 151", 151, 0, 0, -1, {BubbleKind38, 0, 0, {}, [](NodeBubble& c) {
             EXPECT_EQ(as<NodeBubbleKind38>(c).turn, -1);
             EXPECT_EQ(as<NodeBubbleKind38>(c).angle, 120);
             // The turn shows in the picture as its horizontal scale: 1 for turn -1, and mirrored
             // to -1 for turn 1 in the case below. The angle is applied to content as its
             // rotation.
             EXPECT_FLOAT_EQ(c.content->getScaleX(), 1.0f);
             EXPECT_FLOAT_EQ(c.content->getRotation(), 120.0f);
         }}},
        {"spinner 154", 154, 0, 0, -1, {BubbleKind38, 0, 0, {}, [](NodeBubble& c) {
             EXPECT_EQ(as<NodeBubbleKind38>(c).turn, 1);
             EXPECT_EQ(as<NodeBubbleKind38>(c).angle, 300);
             EXPECT_FLOAT_EQ(c.content->getScaleX(), -1.0f);
         }}},
        {"leaf", 156, 0, 0, -1, {BubbleLeaf}},
        {"fan 174", 174, 0, 0, -1, {BubbleKind42, 0, 0, {}, [](NodeBubble& c) {
             const auto& fan = as<NodeBubbleKind42>(c);
             // A fan's type carries angle, mode and on state together. The three fan rows are
             // picked so that modes 1 and 2 and both values of on occur.
             EXPECT_EQ(fan.angle, 300);
             EXPECT_EQ(fan.mode, 2);
             EXPECT_TRUE(fan.on);
         }}},
        {"fan 179", 179, 0, 0, -1, {BubbleKind42, 0, 0, {}, [](NodeBubble& c) {
             const auto& fan = as<NodeBubbleKind42>(c);
             EXPECT_EQ(fan.angle, 240);
             EXPECT_EQ(fan.mode, 2);
             EXPECT_FALSE(fan.on);
         }}},
        {"fan 184", 184, 0, 0, -1, {BubbleKind42, 0, 0, {}, [](NodeBubble& c) {
             const auto& fan = as<NodeBubbleKind42>(c);
             EXPECT_EQ(fan.angle, 180);
             EXPECT_EQ(fan.mode, 1);
             EXPECT_TRUE(fan.on);
         }}},
        {"rocket 185", 185, 0, 0, -1,
         {BubbleKind43, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind43>(c).angle, 240); }}},
        {"rocket 190", 190, 0, 0, -1,
         {BubbleKind43, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind43>(c).angle, 300); }}},
        {"volcano 192", 192, 0, 0, -1,
         {BubbleKind44, 0, 3, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind44>(c).variant, 3); }}},
        {"sprouting", 201, 0, 0, -1, {BubbleKind11}},
        {"element core", 202, 0, 2, -1, {BubbleSalesgirlRpcKill, 2}},
        {"core surround", 203, 0, 69, -1, {BubbleCoreSurround, 0}},
        {"core surround of colour 3", 203, 0, 3, -1, {BubbleCoreSurround, 3}},
        {"wheel 204", 204, 0, 0, -1,
         {BubbleKind48, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind48>(c).turn, -1); }}},
        {"wheel 205", 205, 0, 0, -1,
         {BubbleKind48, 0, 0, {}, [](NodeBubble& c) { EXPECT_EQ(as<NodeBubbleKind48>(c).turn, 1); }}},
        {"paint", 206, 0, 0, -1, {BubblePaint}},
        {"kind 50", 207, 0, 0, -1, {BubbleKind50}},
        {"kind 51", 208, 0, 0, -1, {BubbleKind51}},
        {"kind 17", 225, 0, 0, -1, {BubbleKind17}},
        {"unknown type", 999, 0, 0, -1, {BubbleColored, 8}},
    };
    for (const FieldsCase& c : cases) {
        // The last three arguments are group (-1 for none), column and row. Row 5 matters to the
        // countdown cells, which start active or not according to their row.
        NodeBubble* cell = keep(NodeBubble::createFromFields(c.typeId, c.subType, c.dataValue, c.overlay, -1, 0, 5));
        expectCell(cell, c.expect, c.name);
        // An unknown type falls back to a coloured bubble of colour 8, which looks like an
        // ordinary cell. The number label marks it as a fallback, so 999 must have one and the
        // known types must not.
        EXPECT_EQ(labels(cell).empty(), c.typeId != 999) << c.name;
    }
}

TEST_F(CellFactoryTest, LineRecordSubTypesAndOverlaysLayMarks)
{
    struct MarkCase {
        const char* name;
        int subType;
        int overlay;
        std::vector<int> layers;
        Check check;
    };
    // Some codes work in either place, such as 14 as sub-type or overlay. Only gem, elves and fly
    // reach the layers array; the other rows set fields of the node, which the check reads.
    // Booster overlays follow no simple count: 161 gives index 3, 162 gives 0 and 166 gives 5.
    const MarkCase cases[] = {
        {"minus two", 14, -1, {}, [](NodeBubble& c) { EXPECT_TRUE(c.minusTwo); }},
        {"minus two as overlay", 0, 14, {}, [](NodeBubble& c) { EXPECT_TRUE(c.minusTwo); }},
        {"plus two as overlay", 0, 15, {}, [](NodeBubble& c) { EXPECT_TRUE(c.plusTwo); }},
        {"gem", 51, -1, {kGem}, {}},
        {"fill booster", 62, -1, {}, [](NodeBubble& c) { EXPECT_TRUE(c.asColored()->fillBooster); }},
        {"closed cover", 86, -1, {}, [](NodeBubble& c) { EXPECT_EQ(c.coverState, 2); }},
        {"open cover overlay", 0, 87, {}, [](NodeBubble& c) { EXPECT_EQ(c.coverState, 1); }},
        {"closed lock", 88, -1, {}, [](NodeBubble& c) { EXPECT_EQ(c.lockState, 2); }},
        {"dirt", 123, -1, {}, [](NodeBubble& c) { EXPECT_TRUE(c.dirt); }},
        {"ghost", 130, -1, {}, [](NodeBubble& c) { EXPECT_EQ(c.fadeState, 1); }},
        {"faded", 131, -1, {}, [](NodeBubble& c) { EXPECT_EQ(c.fadeState, 2); }},
        {"lantern", 133, -1, {}, [](NodeBubble& c) { EXPECT_TRUE(c.lantern); }},
        {"elves", 200, -1, {kElves}, {}},
        {"plus-minus", 209, -1, {}, [](NodeBubble& c) {
             // The amount is not fixed by the code, so only its range is checked: 1 to 3 in either
             // direction, and not 0.
             EXPECT_GE(std::abs(c.plusMinusCount), 1);
             EXPECT_LE(std::abs(c.plusMinusCount), 3);
         }},
        {"roped", 0, 159, {}, [](NodeBubble& c) { EXPECT_EQ(c.ropeState, 1); }},
        {"tied", 0, 160, {}, [](NodeBubble& c) { EXPECT_EQ(c.ropeState, 2); }},
        {"booster 161", 0, 161, {}, [](NodeBubble& c) { EXPECT_EQ(c.boosterIndex, 3); }},
        {"booster 162", 0, 162, {}, [](NodeBubble& c) { EXPECT_EQ(c.boosterIndex, 0); }},
        {"booster 166", 0, 166, {}, [](NodeBubble& c) { EXPECT_EQ(c.boosterIndex, 5); }},
        {"guard 168", 0, 168, {}, [](NodeBubble& c) {
             // The overlay code carries both the guard's turn and its angle, so both are checked
             // for each of the two guard codes.
             EXPECT_EQ(c.guardTurn, -1);
             EXPECT_EQ(c.guardAngle, 120);
         }},
        {"guard 172", 0, 172, {}, [](NodeBubble& c) {
             EXPECT_EQ(c.guardTurn, 1);
             EXPECT_EQ(c.guardAngle, 60);
         }},
        {"vine centre", 0, 210, {}, [](NodeBubble& c) { EXPECT_EQ(c.vineDirection, 210); }},
        {"vine end", 0, 222, {}, [](NodeBubble& c) { EXPECT_EQ(c.vineDirection, 222); }},
        {"fly", 0, 223, {0}, {}},
        {"chain", 0, 224, {}, [](NodeBubble& c) { EXPECT_TRUE(c.chained); }},
    };
    for (const MarkCase& c : cases) {
        // The base is a bubble of colour 1 without a data value, so whatever else shows on the
        // cell comes from the sub-type or overlay under test.
        NodeBubble* cell = keep(NodeBubble::createFromFields(1, c.subType, -1, c.overlay, -1, 0, 0));
        expectCell(cell, {BubbleColored, 1, 0, c.layers, c.check}, c.name);
        EXPECT_TRUE(labels(cell).empty()) << c.name;
    }

    // A fill-booster code on a cell that is no coloured bubble marks nothing.
    EXPECT_EQ(keep(NodeBubble::createFromFields(10, 62, 0, -1, -1, 0, 0))->type, BubbleKind2);
    // Nor on a yellow bubble.
    EXPECT_FALSE(keep(NodeBubble::createFromFields(2, 62, -1, -1, -1, 0, 0))->asColored()->fillBooster);
}

TEST_F(CellFactoryTest, UnknownLineCodesAreNumbered)
{
    EXPECT_EQ(labels(keep(NodeBubble::createFromFields(999, 0, 0, -1, -1, 0, 0))), std::vector<std::string>{"999"});
    // Each unknown code gets a label of its own, the sub-type before the overlay. The vectors are
    // compared in order, so the order of the labels is part of the check.
    EXPECT_EQ(labels(keep(NodeBubble::createFromFields(1, 77, -1, 230, -1, 0, 0))),
              (std::vector<std::string>{"77", "230"}));
    // The colour sub-types and the colour-taking code on its own cell stay unnumbered.
    EXPECT_TRUE(labels(keep(NodeBubble::createFromFields(1, 132, -1, -1, -1, 0, 0))).empty());
    EXPECT_TRUE(labels(keep(NodeBubble::createFromFields(1, 157, -1, -1, -1, 0, 0))).empty());
    // Code 132 is known on a coloured type, where it makes the colour-taking cell. On the obstacle
    // of type 10 it has no meaning and is numbered like an unknown code.
    EXPECT_EQ(labels(keep(NodeBubble::createFromFields(10, 132, 0, -1, -1, 0, 0))), std::vector<std::string>{"132"});
}

TEST_F(CellFactoryTest, VinesNearTheBottomStartAlive)
{
    // Twenty rows put the bottom row at 19, from which the distances below are counted.
    LevelData::cy = 20;
    // Row 12 is 7 rows above the bottom row: alive; row 11 is 8 above: not.
    EXPECT_TRUE(as<NodeBubbleKind35>(*keep(NodeBubble::createFromFields(115, 0, 0, -1, -1, 0, 12))).isLive());
    EXPECT_FALSE(as<NodeBubbleKind35>(*keep(NodeBubble::createFromFields(115, 0, 0, -1, -1, 0, 11))).isLive());
    // The countdown goes the other way from the vine: it is active in the low row numbers. Row 5
    // is active in the table of line records, and row 8 is the first that is not.
    EXPECT_FALSE(as<NodeBubbleKind33>(*keep(NodeBubble::createFromFields(126, 0, 0, -1, -1, 0, 8))).active);
}

TEST_F(CellFactoryTest, RandomGroupCodes)
{
    LevelData::randomColors = {ColorRed, ColorYellow, ColorGreen, ColorBlue};
    // A group list needs at least three colours to be used, hence pink three times. Pink is not in
    // the level pool, so a pink cell can only come from this list.
    LevelData::lumoTapRandomColors[3] = {ColorPink, ColorPink, ColorPink};
    forgetGroupColor();
    // Type 52 (group 3) draws from its own list; then the elves draw; then the memory draw.
    feedPool({0, 50, 0});
    // Draw 0 picks pink, 50 brings no elves and the last 0 is the memory draw. Data value 0 gives
    // no second colour here, although on a file colour such as type 2 it gives blue.
    expectCell(keep(NodeBubble::createFromFields(52, 0, 0, -1, -1, 0, 0)), {BubbleColored, ColorPink, 0, {kRandomColor}},
               "group list");

    // With more than three random groups in the level, the record's group names the colour.
    LevelData::randomIds = {1, 2, 3, 4};
    feedPool({0, 50, 0});
    // Draw 0 alone would give pink from the group list. Yellow shows that the record's group has
    // overruled the drawn colour.
    expectCell(keep(NodeBubble::createFromFields(52, 0, 0, -1, 2, 0, 0)), {BubbleColored, ColorYellow, 0, {kRandomColor}},
               "group 2");
    feedPool({0, 50, 0});
    expectCell(keep(NodeBubble::createFromFields(52, 0, 0, -1, 7, 0, 0)), {BubbleColored, ColorRed, 0, {kRandomColor}},
               "group 7 wraps to 1");
    // Group 4 has no file colour: its group colour (code 4, drawn from the pool) stands.
    forgetGroupColor();
    // One draw more than before: 0 for the list of type 52, then 3 for code 4, which is index 3 of
    // the pool, blue. 50 and 0 are the elves and memory draws as above. The memory was emptied
    // first so that code 4 can't repeat an older colour.
    feedPool({0, 3, 50, 0});
    expectCell(keep(NodeBubble::createFromFields(52, 0, 0, -1, 4, 0, 0)), {BubbleColored, ColorBlue, 0, {kRandomColor}},
               "group 4");
    // A random-colour crystal gets no elves, a plain bubble at 2 of 100 does.
    feedPool({0, 2, 0});
    expectCell(keep(NodeBubble::createFromFields(52, 157, 0, -1, 2, 0, 0)), {BubbleKind39, ColorYellow, 0, {kRandomColor}},
               "crystal");
    feedPool({0, 2, 0});
    // The same draws as for the crystal, with only the sub-type changed, so the elves here and
    // their absence there come from the kind of cell.
    expectCell(keep(NodeBubble::createFromFields(52, 0, 0, -1, 2, 0, 0)),
               {BubbleColored, ColorYellow, 0, {kElves, kRandomColor}}, "elves");
}

// Checks when pickGroupColor repeats the last colour and when it draws anew. The calls build on
// one another through the memory it keeps, so their order can't be changed freely.
TEST_F(CellFactoryTest, GroupColoursKeepARunOfOneCodeInOneColour)
{
    LevelData::randomColors = {ColorRed, ColorYellow, ColorGreen, ColorBlue};
    // The group of code 52 is made global, which is what lets its run keep one colour. Its own
    // list stays empty, so the colours come from the level pool.
    LevelData::lumoTapRandomIsGlobal[3] = true;
    forgetGroupColor();
    // The two draws name different colours, yellow and blue. A second call that used its own draw
    // would return blue, so yellow twice proves that the memory answered.
    feedPool({1, 3});
    EXPECT_EQ(NodeBubble::pickGroupColor(52), ColorYellow);
    EXPECT_EQ(NodeBubble::pickGroupColor(52), ColorYellow) << "the run of code 52 keeps its colour";
    // Code 30 (group 0, not global) ends the run and draws afresh.
    feedPool({2, 3});
    EXPECT_EQ(NodeBubble::pickGroupColor(30), ColorGreen);
    // Draw 3 is blue. Had the earlier run of 52 survived the call for code 30, this would still be
    // yellow.
    EXPECT_EQ(NodeBubble::pickGroupColor(52), ColorBlue) << "a new run";
    // Codes below 27 share a run whatever their group.
    forgetGroupColor();
    feedPool({0, 2});
    EXPECT_EQ(NodeBubble::pickGroupColor(8), ColorRed);
    EXPECT_EQ(NodeBubble::pickGroupColor(8), ColorRed);
    // A group list of fewer than three colours falls back to the pool.
    LevelData::lumoTapRandomColors[1] = {ColorPink, ColorPink};
    feedPool({3});
    // Code 28 belongs to group 1, whose two entries are both pink. Blue, index 3 of the pool, can
    // therefore not have come from that list.
    EXPECT_EQ(NodeBubble::pickGroupColor(28), ColorBlue);
}

TEST_F(CellFactoryTest, RandomBoostersByDraw)
{
    // The draw is reduced to 0..99 and split into bands of 20, with both edges of the bands
    // tested. 199 becomes 99, in the last band. -21 must wrap to 79 and give BubbleKind4; dropping
    // its sign would give 21 and BubbleKind7.
    const std::pair<int, int> cases[] = {{0, BubbleKind6},   {19, BubbleKind6},   {20, BubbleKind7},
                                         {39, BubbleKind7},  {40, BubbleGreenProp}, {59, BubbleGreenProp},
                                         {60, BubbleKind4},  {79, BubbleKind4},   {80, BubbleKind13},
                                         {199, BubbleKind13}, {-21, BubbleKind4}};
    for (const auto& [draw, kind] : cases) {
        feedPool({draw});
        NodeBubble* ball = keep(NodeBubble::createRandomBooster());
        ASSERT_NE(ball, nullptr) << draw;
        EXPECT_EQ(ball->type, kind) << draw;
    }
    // createFromType makes fewer kinds than the other factories: BubbleKind3 comes from cell code
    // 43 and from line type 8, but here the answer is null, which callers have to expect.
    EXPECT_EQ(keep(NodeBubble::createFromType(BubbleKind2))->type, BubbleKind2);
    EXPECT_EQ(NodeBubble::createFromType(BubbleKind3), nullptr);
}

} // namespace
