// The editing keys and the editor's level file, read back by the game's own line-format reader.

#include <algorithm>
#include <sstream>
#include <tuple>

#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleKind3.h"
#include "board/nodes/NodeBubbleKind50.h"
#include "editor/EditorTestSupport.h"
#include "engine/ServiceTestSupport.h"

namespace {

using editor_test::EditorTest;
using editor_test::kBlue;
using editor_test::kGreen;
using editor_test::kRed;
using editor_test::kYellow;
using Key = engine::EventKeyboard::KeyCode;

// What a level file says, as the reader leaves it: the header's values and the cells, one record
// a cell (a later record for a cell wins), in cell order.
struct ReadLevel {
    // These defaults stay only until readBack has copied the reader's values over them; two
    // records are then compared field by field.
    int mode = 0;
    int columns = 0;
    int rows = 0;
    int startLine = 0;
    int moves = 0;
    std::vector<int> stars;
    std::vector<BubbleColors> randomColors;
    std::vector<BubbleColors> order;
    std::array<std::vector<int>, LevelData::kRandomGroupCount> groups;
    std::array<bool, LevelData::kRandomGroupCount> global{};
    std::vector<float> fills;
    std::vector<BubbleData> cells;
};

// The reader leaves its result in LevelData's statics, so a call replaces whatever level they
// held. The values are copied out, which lets two levels be held side by side.
ReadLevel readBack(const std::string& text)
{
    level_test::resetLevelData();
    LevelData::parseLineFormat(851, text);
    ReadLevel read;
    read.mode = LevelData::mode;
    read.columns = LevelData::cx;
    read.rows = LevelData::cy;
    read.startLine = LevelData::startLine;
    read.moves = LevelData::bottomBubbleCounts;
    read.stars = LevelData::starScores;
    read.randomColors = LevelData::randomColors;
    read.order = LevelData::tmpColors;
    read.groups = LevelData::lumoTapRandomColors;
    read.global = LevelData::lumoTapRandomIsGlobal;
    read.fills = LevelData::boosterFills;
    for (const BubbleData& cell : LevelData::bubbleDatas) {
        // A cell counts as the same by its position alone, whatever its kind. With records 2/0/5
        // and then 2/0/3, the second overwrites the first and one cell with code 3 remains.
        auto same = std::find_if(read.cells.begin(), read.cells.end(), [&cell](const BubbleData& kept) {
            return kept.gridX == cell.gridX && kept.gridY == cell.gridY;
        });
        if (same != read.cells.end()) {
            *same = cell;
        } else {
            read.cells.push_back(cell);
        }
    }
    // Sorting by row and then column makes the comparison independent of the order in which the
    // records stand in the file.
    std::sort(read.cells.begin(), read.cells.end(), [](const BubbleData& a, const BubbleData& b) {
        return std::tie(a.gridY, a.gridX) < std::tie(b.gridY, b.gridX);
    });
    return read;
}

// The fixture points the writable path at the scratch folder, so the file the editor saves is
// found there, named by its level number.
std::string savedText(const engine_test::ScratchFolder& folder, int level)
{
    return engine_test::readFile(folder.file("RararoDuzoraRorOdevuz/level" + std::to_string(level)));
}

// Three rows of six cells. File rows count from the bottom, so row 2 in a B line is grid row 0,
// the top one.
const std::string kSmallLevel = "M 0\nS 6/3\nSL 0\nL 0/20\nST 0/0/900\n";

TEST_F(EditorTest, ALevelSavedUnchangedReadsBackAsTheSameLevel)
{
    const std::string shipped851 = level_test::plainSource("airport/import851");
    const std::string shipped852 = level_test::plainSource("airport/import852");
    // Beside the shipped ones: another mode and width, an even row count with an explicit start
    // line of 0, colour lists, empty slot lists, a second booster bar, and a cell record the
    // field has no room for.
    const std::string odd = "M 5\nS 10/6\nSL 0\nL 0/17\nST 0/0/4400\nRC 2/4\nW 1\nOC 3/3/1\nR4 1/2/3\nRG 0/0/0/0/1\n"
                            "B 0/5/1/0/-1/-1/-1\nB 9/5/8/0/-1/-1/-1\nB 3/2/70/0/2/-1/-1\nB 2/0/5/0/-1/-1/-1\n"
                            "B 2/0/3/0/-1/-1/-1\nB 12/3/1/0/-1/-1/-1\n";
    // There is no SL line here: the saved file has to lead the reader to the same start line that
    // it arrives at without one.
    const std::string lowered = "M 0\nS 8/4\nST 0/0/100\nB 0/3/1/0/-1/-1/-1\nB 5/0/2/0/-1/-1/-1\n";
    for (const std::string& text : {shipped851, shipped852, odd, lowered}) {
        openEditor(851, text);
        ASSERT_GT(editor->rows, 0);
        // This resets LevelData and fills it again from the same text, so the statics still
        // describe the open level when the S key saves it below.
        const ReadLevel original = readBack(text);
        pressKey(Key::KEY_S);
        const std::string saved = savedText(folder, 851);
        const ReadLevel again = readBack(saved);
        EXPECT_EQ(again.mode, original.mode);
        EXPECT_EQ(again.columns, original.columns);
        EXPECT_EQ(again.rows, original.rows);
        EXPECT_EQ(again.startLine, original.startLine);
        EXPECT_EQ(again.moves, original.moves);
        EXPECT_EQ(again.stars, original.stars);
        EXPECT_EQ(again.randomColors, original.randomColors);
        EXPECT_EQ(again.order, original.order);
        EXPECT_EQ(again.groups, original.groups);
        EXPECT_EQ(again.global, original.global);
        EXPECT_EQ(again.fills, original.fills);
        // Where a level gives a cell twice, as `odd` does with column 2 of row 0, both sides hold
        // only the last record, so the save need not repeat the first. The saved text is printed
        // on a mismatch.
        EXPECT_EQ(again.cells, original.cells) << saved;
        editor->removeFromParent();
        level_test::resetLevelData();
    }
}

TEST_F(EditorTest, TheSavedHeaderKeepsTheLevelsModeAndWidthAndEndsEveryLine)
{
    openEditor(851, "M 5\nS 10/5\nSL 0\nL 0/12\nST 0/0/300\nB 0/4/1/0/-1/-1/-1\n");
    ASSERT_TRUE(editor->saveLevel());
    const std::string saved = savedText(folder, 851);
    // A search from the end that may only match at position 0 is a test for how the text begins.
    EXPECT_EQ(saved.rfind("M 5\nS 10/5\n", 0), 0u) << saved;
    // No list glues its line to the next one: every line starts with a key the reader knows.
    std::istringstream lines(saved);
    std::string line;
    while (std::getline(lines, line)) {
        // A line without a space is taken whole, because the failed search gives the largest
        // length. A key with no values after it is still recognised.
        const std::string key = line.substr(0, line.find(' '));
        static const std::vector<std::string> kKeys = {"M", "S", "SL", "L", "ST", "RC", "W", "OC", "RG", "B"};
        // Slot lines are R and a digit, such as R4, which keeps them apart from RC and RG. The
        // cast is needed because isdigit must not be given a negative value.
        const bool slot = key.size() >= 2 && key[0] == 'R' && std::isdigit(static_cast<unsigned char>(key[1]));
        EXPECT_TRUE(slot || std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end()) << line;
    }
    EXPECT_EQ(saved.back(), '\n');
}

TEST_F(EditorTest, CopyingAnEmptyCellAndPastingItClearsTheTargetFromTheFile)
{
    openEditor(851, levelText(kSmallLevel, {{0, 2, kRed}, {1, 2, kYellow}, {2, 2, kGreen}}));
    step(100);
    touchCell({3, 0});
    pressKey(Key::KEY_C);
    // An empty cell is copied as -1, and this is a value that can be pasted: it empties the
    // target.
    EXPECT_EQ(editor->clipboard.typeID, -1);
    touchCell({1, 0});
    pressKey(Key::KEY_V);
    EXPECT_TRUE(at(1, 0)->isEmpty());
    EXPECT_EQ(at(1, 0)->markDelay, -1.0f) << "the pasted cell shows its ordinary look";
    // The second paste meets a cell that is already empty, and must neither bring the yellow back
    // nor add a record to the file.
    pressKey(Key::KEY_V);
    pressKey(Key::KEY_S);
    const ReadLevel read = readBack(savedText(folder, 851));
    // Of the three bubbles in the top row the one in column 1 was pasted over, which leaves
    // columns 0 and 2.
    ASSERT_EQ(read.cells.size(), 2u);
    EXPECT_EQ(read.cells[0].gridX, 0);
    EXPECT_EQ(read.cells[1].gridX, 2);
}

// Copying and pasting follow different limits: a cell above the start line or in the last slot of
// an odd row cannot be copied, yet both take a paste. A refused copy leaves the clipboard as it
// was, still at kNothingCopied.
TEST_F(EditorTest, ACopiedBubblePastesAsOftenAsAskedAlsoWhereItCannotBeCopied)
{
    // Five rows with start line 1: grid row 0 lies above the start line.
    openEditor(851, levelText("M 0\nS 6/5\nSL 1\nL 0/20\n", {{2, 4, kGreen}, {0, 3, kRed}}));
    step(100);
    pressKey(Key::KEY_V);
    EXPECT_TRUE(at(4, 2)->isEmpty()) << "nothing is pasted before a copy";

    touchCell({0, 0});
    pressKey(Key::KEY_C);
    EXPECT_EQ(editor->clipboard.typeID, LevelEditorLayer::kNothingCopied) << "row 0 lies above the start line";
    touchCell({5, 1});
    pressKey(Key::KEY_C);
    EXPECT_EQ(editor->clipboard.typeID, LevelEditorLayer::kNothingCopied) << "the last slot of an odd row";

    touchCell({2, 1});
    pressKey(Key::KEY_C);
    ASSERT_EQ(editor->clipboard.typeID, kGreen);
    // The first two targets are the very cells that refused the copy; the third is an ordinary one
    // in the bottom row.
    for (const PlateIdx cell : {PlateIdx{0, 0}, PlateIdx{5, 1}, PlateIdx{3, 4}}) {
        touchCell(cell);
        pressKey(Key::KEY_V);
        EXPECT_EQ(at(cell.column, cell.row)->color, ColorGreen) << cell.column << "," << cell.row;
    }
    EXPECT_EQ(editor->clipboard.typeID, kGreen) << "pasting keeps the clipboard";
    pressKey(Key::KEY_S);
    const ReadLevel read = readBack(savedText(folder, 851));
    // The pasted cells come back where they were pasted: start line 1 counts the file one row
    // higher than the grid from the bottom.
    auto has = [&read](int column, int row) {
        return std::any_of(read.cells.begin(), read.cells.end(), [&](const BubbleData& cell) {
            return cell.gridX == column && cell.gridY == row && cell.typeID == kGreen;
        });
    };
    // The rows read back count from the bottom: grid row 1 of five gives 3 and grid row 4 gives 0.
    // The last check is the copied bubble itself, which has to stay in place.
    EXPECT_TRUE(has(5, 3)) << "the odd row's last slot";
    EXPECT_TRUE(has(3, 0));
    EXPECT_TRUE(has(2, 3));
}

// The record comes from where the node now stands in the grid. With three rows, grid cell {3, 1}
// is written as 3/1 and {4, 2} as 4/0.
TEST_F(EditorTest, ABubbleTheRulesMadeIsSavedAtItsOwnCellAsWhatItIs)
{
    openEditor(851, levelText(kSmallLevel, {{0, 2, kRed}}));
    step(100);
    NodeBubbleColored* made = NodeBubbleColored::create(ColorBlue);
    editor->boardNode->addChild(made);
    editor->placeBubble({3, 1}, made, true);
    NodeBubble* bomb = NodeBubbleKind3::create();
    editor->boardNode->addChild(bomb);
    editor->placeBubble({4, 2}, bomb, true);
    // A kind no cell code stands for is left out rather than written as something else.
    NodeBubble* helpers = NodeBubbleKind50::create();
    editor->boardNode->addChild(helpers);
    editor->placeBubble({1, 0}, helpers, true);
    // The text is taken directly, without writing a file, so the exact records can be looked for.
    const std::string text = editor->levelFileText();
    EXPECT_NE(text.find("B 3/1/0/0/-1/-1/-1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("B 4/0/8/0/-1/-1/-1\n"), std::string::npos) << text;
    // The red that belongs in the top-left cell is written with code 1, so a record with code 0
    // there could only be the blue bubble put in the wrong place.
    EXPECT_EQ(text.find("B 0/2/0/"), std::string::npos) << "no record lands on the top-left cell";
    EXPECT_EQ(text.find("B 1/2/"), std::string::npos);
}

TEST_F(EditorTest, ASaveThatCannotBeWrittenSaysSo)
{
    openEditor(851, levelText(kSmallLevel, {{0, 2, kRed}}));
    // A file where the folder should be: nothing can be written under it.
    engine_test::writeFile(folder.file("RararoDuzoraRorOdevuz"), "in the way");
    EXPECT_FALSE(editor->saveLevel());
    // The return value tells the caller, the log tells the reader; only part of the line is
    // matched, so text around it may vary.
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("level 851 could not be saved") != std::string::npos;
    }));
}

TEST_F(EditorTest, OtherKeysChangeNothing)
{
    openEditor(851, levelText(kSmallLevel, {{0, 2, kRed}}));
    step(100);
    // The touch picks a cell that holds a bubble, so a key mistaken for copy would have something
    // to put on the clipboard.
    touchCell({0, 0});
    pressKey(Key::KEY_X);
    pressKey(Key::KEY_SPACE);
    EXPECT_EQ(editor->clipboard.typeID, LevelEditorLayer::kNothingCopied);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(folder.file("RararoDuzoraRorOdevuz/level851")));
}

} // namespace
