// The editor's scene and layer: how a level is laid out, its start, the touch selection and the
// scene's answers to the game's notices.

#include <limits>

#include "common/PlatformBridge.h"
#include "common/VideoAdBridge.h"
#include "common/VideoRequestType.h"
#include "editor/EditorTestSupport.h"
#include "editor/SceneLevelEditor.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "level_flow/LayerLevelStart.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

using editor_test::EditorTest;
using editor_test::kBlue;
using editor_test::kGreen;
using editor_test::kRed;
using editor_test::kYellow;

TEST_F(EditorTest, TheLevelsRecordsStandInTheirCellsAndEveryOtherSlotHoldsAnEmptyCell)
{
    openEditor(851, levelText("M 0\nS 5/3\nSL 0\nL 0/20\n",
                              {{0, 2, kRed}, {4, 2, kYellow}, {1, 1, kGreen}, {0, 0, kBlue}, {2, 0, kRed}, {2, 0, kGreen}}));
    ASSERT_EQ(editor->rows, 3);
    ASSERT_EQ(editor->columns, 5);
    // Rows count from the top: the file's row 2 is grid row 0. The last slot of the odd row is
    // an empty cell too.
    EXPECT_EQ(editorKinds(), (std::vector<std::vector<int>>{{1, 0, 0, 0, 1}, {0, 1, 0, 0, 0}, {1, 0, 1, 0, 0}}));
    EXPECT_EQ(at(0, 0)->color, ColorRed);
    EXPECT_EQ(at(2, 2)->color, ColorGreen) << "a later record for one cell takes its place";
    EXPECT_EQ(at(1, 1)->levelRecord.gridY, 1) << "a node's record holds its grid row";
    // An empty cell is a real node: its type is -1, and it still stands at the position worked out
    // for its slot.
    EXPECT_EQ(at(4, 1)->levelRecord.typeID, -1);
    EXPECT_EQ(at(4, 1)->getPosition(), editor->cellPosition({4, 1}));
}

TEST_F(EditorTest, RecordsOutsideTheFieldMakeNoNodes)
{
    // Four rows and no start line: the file's row 0 goes below the field, column 7 past its width.
    openEditor(851, levelText("M 0\nS 5/4\n", {{0, 3, kRed}, {1, 0, kGreen}, {7, 2, kYellow}}));
    // The start line is 1 when the text has no SL line, and it moves the records one grid row
    // down. File row 3 lands on 4 - 1 - 3 + 1 = 1, while file row 0 would need grid row 4, one
    // past the last row.
    ASSERT_EQ(LevelData::startLine, 1);
    ASSERT_EQ(editor->rows, 4);
    int bubbles = 0;
    for (const auto& line : editor->grid) {
        // Nodes are read without a null test, which relies on each slot holding at least an empty
        // cell.
        for (const NodeBubble* node : line) {
            bubbles += node->isEmpty() ? 0 : 1;
        }
    }
    EXPECT_EQ(bubbles, 1);
    EXPECT_EQ(at(0, 1)->color, ColorRed);
}

TEST_F(EditorTest, ALevelThatGivesNoFieldLaysOutNoCells)
{
    // Two ways to get no field: no text at all, and a size line with six rows but zero columns.
    // The second must also give 0 rows, not 6.
    for (const char* text : {"", "M 0\nS 0/6\nB 0/2/1/0/-1/-1/-1\n"}) {
        openEditor(851, text);
        EXPECT_EQ(editor->rows, 0) << text;
        EXPECT_GT(editor->cellWidth, 0.0f);
        // With no cells to choose from, the random pick has to answer null.
        EXPECT_EQ(editor->randomTicketableBubble(true), nullptr);
        // 120 frames run past frame 96, where LevelOneNeitherSlidesNorWaitsAsLongForItsStart
        // places the start check of level 851, so the opening is stepped through on an empty field
        // too.
        step(120);
        editor->removeFromParent();
    }
}

TEST_F(EditorTest, VisibleRowsAndTheFrameFollowTheWidthTheScreenAndTheStartLine)
{
    struct Case {
        int columns;
        bool tall;
        int startLine;
        int visibleLines;
        const char* frame;
    };
    // Twelve columns take one frame picture, ten and eleven the other. The tall screen adds one
    // line at twelve columns (11 to 12). The fourth case changes both the screen and the start
    // line against the third, so its 11 lines against 9 check their joint effect.
    const Case cases[] = {
        {12, false, 0, 11, "nearly/deaf/can_board.png"}, {11, false, 0, 11, "nearly/deaf/can_drop.png"},
        {10, false, 0, 9, "nearly/deaf/can_drop.png"},   {10, true, 1, 11, "nearly/deaf/can_drop.png"},
        {12, true, 0, 12, "nearly/deaf/can_board.png"},
    };
    for (const Case& c : cases) {
        setTallScreen(c.tall ? 1 : 0);
        // Each case has five rows, so the expected 9 to 12 visible lines cannot come from the
        // level's own height.
        openEditor(851, "M 0\nS " + std::to_string(c.columns) + "/5\nSL " + std::to_string(c.startLine) +
                            "\nB 0/4/1/0/-1/-1/-1\n");
        EXPECT_EQ(editor->visibleLines, c.visibleLines) << c.columns << " " << c.tall;
        EXPECT_EQ(editor->boardFrame->getResourceName(), c.frame) << c.columns;
        editor->removeFromParent();
    }
}

TEST_F(EditorTest, AShortLevelStillScrollsOverAWholeScreen)
{
    openEditor(851, levelText("M 0\nS 12/3\nSL 0\n", {{0, 0, kRed}}));
    // Three rows are far lower than the screen, so the scroll height falls back to the screen's:
    // 1280 here, 1440 on the tall one.
    EXPECT_EQ(editor->scrollView->getInnerContainerSize().height, 1280.0f);
    editor->removeFromParent();
    setTallScreen(1);
    openEditor(851, levelText("M 0\nS 12/3\nSL 0\n", {{0, 0, kRed}}));
    EXPECT_EQ(editor->scrollView->getInnerContainerSize().height, 1440.0f);
    editor->removeFromParent();
    setTallScreen(0);
    openEditor(851, levelText("M 0\nS 12/41\nSL 0\n", {{0, 40, kRed}}));
    // Rows of a staggered grid lie half the square root of three cell widths apart. For a cell
    // width of 60, 41 rows would give floor(60 * 41 * 0.866) = 2130, well above the 1280 minimum.
    EXPECT_EQ(editor->scrollView->getInnerContainerSize().height, std::floor(editor->cellWidth * 41 * 1.732050807569f * 0.5f));
}

TEST_F(EditorTest, LevelOneNeitherSlidesNorWaitsAsLongForItsStart)
{
    const std::string text = levelText("M 0\nS 6/3\nSL 0\nL 0/20\n", {{0, 2, kRed}, {1, 2, kRed}});
    // An extra-shots booster picked before the level shows when the start check runs.
    struct Case {
        int level;
        int checkFrame;
    };
    for (const Case c : {Case{1, 42}, Case{851, 96}}) {
        LayerLevelStart::boosterPicked[1] = true;
        openEditor(c.level, text);
        // Both sides are booleans: the board stands at height 0 right after opening for level 1
        // and only for it.
        EXPECT_EQ(editor->boardNode->getPosition().y == 0.0f, c.level == 1) << c.level;
        // Stopping one frame short pins the check to its exact frame: for level 1 the count is
        // still 20 after 41 frames, and the booster's three shots are there after the 42nd.
        step(c.checkFrame - 1);
        EXPECT_EQ(editor->bottomRing->count, 20) << c.level;
        step(1);
        EXPECT_EQ(editor->bottomRing->count, 23) << c.level;
        EXPECT_EQ(editor->boardNode->getPosition(), engine::Vec2()) << "the field has slid in";
        editor->removeFromParent();
    }
}

TEST_F(EditorTest, APlayCountAtTheTopOfTheRangeStaysThereAndStillPicksColours)
{
    // Opening a level counts one more play than the saved number, which at the top of int would
    // overflow unless the count is held there.
    engine::UserDefault::getInstance()->setIntegerForKey("level_play_times", std::numeric_limits<int>::max());
    LevelData::difficulty = 1;
    openEditor(851, levelText("M 0\nS 6/3\nSL 0\nL 0/20\n", {{0, 2, kRed}, {1, 2, kYellow}}));
    EXPECT_EQ(editor->playCount, std::numeric_limits<int>::max());
    EXPECT_GT(editor->assistReplayColors(), 1);
    const int colour = editor->pickBottomBubbleColor();
    EXPECT_TRUE(colour >= 1 && colour <= 8) << colour;
    // The saved count is read back after a shot, so the check covers what opening and shooting
    // write.
    shootInto({3, 0});
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("level_play_times", 0), std::numeric_limits<int>::max())
        << "the saved count is left as it was";
}

TEST_F(EditorTest, OnlyTheFirstFiveHundredLevelsCountTheirEntries)
{
    engine::UserDefault::getInstance()->setIntegerForKey("level_play_times", 2);
    // 499 and 500 stand on either side of the limit. The event name ends in the level divided by
    // 50 without remainder: 120 gives 2 and 499 gives 9.
    for (int level : {120, 499, 500, 851}) {
        host->clear();
        openEditor(level, levelText("M 0\nS 6/3\nSL 0\n", {{0, 2, kRed}}));
        const auto events = host->events();
        if (level <= 499) {
            ASSERT_EQ(events.size(), 1u) << level;
            EXPECT_EQ(events[0].first, "a_enter_play_times" + std::to_string(level / 50));
            // The number after @ is the saved 2 plus this entry. It is 3 for both levels, so one
            // opening does not carry its raised count into the next.
            EXPECT_EQ(events[0].second, (level == 120 ? "120@3" : "499@3"));
        } else {
            EXPECT_TRUE(events.empty()) << level;
        }
        editor->removeFromParent();
    }
}

TEST_F(EditorTest, ATouchSelectsTheCellUnderTheFingerAndShowsItMarked)
{
    openEditor(851, levelText("M 0\nS 6/3\nSL 0\n", {{0, 2, kRed}, {1, 1, kGreen}, {2, 0, kYellow}}));
    // 100 frames take the level past its start check at frame 96 before the first touch.
    step(100);
    touchCell({1, 1});
    EXPECT_EQ(editor->selectedCell, (PlateIdx{1, 1}));
    // A mark delay of 0 means the cell is highlighted, -1 that it is not.
    EXPECT_EQ(at(1, 1)->markDelay, 0.0f);
    touchCell({0, 0});
    EXPECT_EQ(at(1, 1)->markDelay, -1.0f) << "a new touch clears the last highlight";
    EXPECT_EQ(at(0, 0)->markDelay, 0.0f);

    // The last slot of an odd row stands off the field's edge: it is named but never highlighted.
    touchCell({5, 1});
    EXPECT_EQ(editor->selectedCell, (PlateIdx{5, 1}));
    EXPECT_EQ(at(5, 1)->markDelay, -1.0f);
    // A touch given in screen coordinates, ten units from the end of the 1280 height, meets no
    // cell. The selection must then become one that isValidCell refuses, not keep the last cell
    // touched.
    dispatcher()->injectTouchBegan(2, 360.0f, 1270.0f);
    dispatcher()->injectTouchEnded(2, 360.0f, 1270.0f);
    EXPECT_FALSE(editor->isValidCell(editor->selectedCell));
}

TEST_F(EditorTest, TheSceneAnswersTheLostScreenAndAWatchedVideo)
{
    // The scene is built here without openEditor, so the level file and the current level must be
    // in place before createScene.
    writeLevel("airport/import851", levelText("M 0\nS 6/3\nSL 0\nL 0/10\n", {{0, 2, kRed}}));
    LevelData::setCurrentLevel(851);
    auto* editorScene = dynamic_cast<SceneLevelEditor*>(SceneLevelEditor::createScene());
    ASSERT_NE(editorScene, nullptr);
    ASSERT_NE(editorScene->editorLayer, nullptr);
    engine::Director::getInstance()->replaceScene(editorScene);
    step(2);
    // No frame is stepped between the notice and the check, so the lost screen has to be added
    // while the notice is being posted.
    engine::NotificationCenter::getInstance()->postNotification("show_lose");
    EXPECT_NE(editorScene->getChildByName("LayerLose"), nullptr);
    VideoAdBridge::type = kVideoFiveBubbles;
    // The reward is chosen by the static type set just before, not by the argument, which is null:
    // 10 shots plus 5 make 15.
    editorScene->onVideoWatched(nullptr);
    EXPECT_EQ(editorScene->editorLayer->bottomRing->count, 15);
    VideoAdBridge::type = 4;
    editorScene->onVideoWatched(nullptr);
    EXPECT_EQ(editorScene->editorLayer->bottomRing->count, 15) << "other rewards are not the editor's";
    // The type is static and would outlast this test, so it is put back for the next one.
    VideoAdBridge::reset();
}

} // namespace
