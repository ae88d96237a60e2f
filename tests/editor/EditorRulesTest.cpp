// The editor's marking, group, support and pop rules, each difference from the play field beside
// the play field's own answer on the same picture where that one is built.

#include <cmath>
#include <functional>

#include "board/BoardGrid.h"
#include "board/ColorFlood.h"
#include "board/FieldPicture.h"
#include "board/LayerBubbleBoard.h"
#include "board/SupportSearch.h"
#include "board/nodes/NodeBubbleKind23.h"
#include "board/nodes/NodeBubbleKind26.h"
#include "board/nodes/NodeBubbleKind3.h"
#include "board/nodes/NodeBubbleKind32.h"
#include "board/nodes/NodeBubbleKind10.h"
#include "editor/EditorTestSupport.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

using board_test::fieldFrom;
using editor_test::EditorTest;

// Reads the delay straight from the node, so ask for cells on the field. An empty cell there has a
// node too, and -1 means unmarked.
float markOf(const LevelEditorLayer* editor, int column, int row)
{
    return editor->bubbleAt({column, row})->markDelay;
}

TEST_F(EditorTest, TheRingsTakeTheirCentreEvenWhenItIsMarked)
{
    const std::vector<std::string> picture = {"1 1 1 1 1", "1 1 2 . 1", "1 1 1 1 1"};
    openPicture(picture, 5);
    at(2, 1)->markDelay = 3.0f;
    EXPECT_EQ(editor->markRings({2, 1}, 1, 0), 6) << "the centre and the five bubbles around it";
    EXPECT_EQ(markOf(editor, 2, 1), 0.0f);
    EXPECT_EQ(markOf(editor, 3, 1), -1.0f) << "an empty cell joins the rings only for mark type 3";
    // Clearing also wipes the mark set on the centre, so it is set again before the second run.
    editor->clearMarks();
    at(2, 1)->markDelay = 3.0f;
    EXPECT_EQ(editor->markRings({2, 1}, 1, 3), 7);
    EXPECT_EQ(markOf(editor, 3, 1), 1.0f);

    // The play field rings nothing around a marked centre, and rings empty cells of any mark type.
    BoardGrid play = fieldFrom(picture, {5});
    play.mark(play.indexOf({2, 1}), 3.0f, 0);
    ColorFlood flood;
    EXPECT_EQ(flood.markRings(play, {2, 1}, 1, 0), 0);
    EXPECT_EQ(play.at(PlateIdx{2, 1}).markDelay, 3.0f);
    // A delay of -1 frees the centre again. Now the six cells around it join with mark type 0, the
    // empty {3, 1} included, which makes 7.
    play.mark(play.indexOf({2, 1}), -1.0f, 0);
    EXPECT_EQ(flood.markRings(play, {2, 1}, 1, 0), 7);
    EXPECT_EQ(play.at(PlateIdx{3, 1}).markDelay, 1.0f);
}

TEST_F(EditorTest, AColourGroupLeavesObjectPartsAlone)
{
    const std::vector<std::string> picture = {". t2 h2 t2", "2 . t2", "2 2 . ."};
    openPicture(picture, 4);
    // The three are {0, 2}, {1, 2} and {0, 1}. {1, 0} touches {0, 1} and has the same colour
    // number, but as part of an object it stays unmarked here, while the play field's group goes
    // on into it.
    EXPECT_EQ(editor->collectColorGroup({0, 2}, 2, 1, 0, false), 3);
    EXPECT_EQ(markOf(editor, 1, 0), -1.0f);
    EXPECT_EQ(markOf(editor, 2, 0), -1.0f) << "nor their head";

    BoardGrid play = fieldFrom(picture, {4});
    ColorFlood flood;
    EXPECT_EQ(flood.collectColorGroup(play, {0, 2}, 2, 1, 0, false), 4) << "the play field's group takes the head";
    EXPECT_TRUE(play.at(PlateIdx{1, 0}).isMarked());
}

TEST_F(EditorTest, AnAreaMarkTakesMarkedCellsAndObjectPartsLikeAnyCell)
{
    openPicture({"1 1 1 1 1 1", "1 1 1 t1 h1 t1", "1 1 1 1 1 1"}, 6);
    at(1, 1)->markDelay = 5.0f;
    // The delay grows by 7/60 for each column away from the ball: {1, 1} gets 7/60 in place of its
    // 5.0, and {3, 1}, three columns away, gets 21/60 = 0.35.
    editor->markWaterBallArea({0, 1}, 0.0f);
    EXPECT_FLOAT_EQ(markOf(editor, 1, 1), 7.0f / 60.0f) << "the new delay wins";
    EXPECT_EQ(at(1, 1)->markType, 5);
    EXPECT_FLOAT_EQ(markOf(editor, 3, 1), 3.0f * 7.0f / 60.0f) << "the object part is marked as a cell";
    EXPECT_EQ(at(3, 1)->markType, 5);
    EXPECT_EQ(at(4, 1)->getTag(), 90) << "cells right of the ball face right";
    EXPECT_EQ(at(5, 1)->markDelay, -1.0f) << "the last slot of an odd row is off the field";

    editor->clearMarks();
    at(2, 2)->markDelay = 4.0f;
    editor->lineCount = editor->usedRowCount();
    editor->markBirdBallRows();
    const float x = editor->cellPosition({2, 2}).x;
    // Here the delay counts cells from the middle of the screen at x = 360, not from a ball: half
    // a cell off the middle gives 0.5 * 15/60 + 1.8 = 1.925. The old mark of 4.0 is replaced as
    // above.
    EXPECT_FLOAT_EQ(markOf(editor, 2, 2), std::fabs(x - 360.0f) / editor->cellWidth * 15.0f / 60.0f + 1.8f);
    EXPECT_EQ(at(2, 2)->markType, 8);
    EXPECT_EQ(at(2, 2)->getTag(), -90);
}

TEST_F(EditorTest, TwoBombsSideBySideSetEachOtherOffOnce)
{
    openPicture({"1 1 1 1 1 1", "1 1 1 1 1 1", "1 1 1 1 1 1"}, 6);
    put({2, 1}, NodeBubbleKind3::create());
    put({3, 1}, NodeBubbleKind3::create());
    // Ends: each bomb's ring goes off once. The second bomb's ring reaches the first one again
    // and, as every editor mark, gives it its later delay.
    editor->markBallNeighbours({2, 1}, 0.0f);
    EXPECT_FLOAT_EQ(markOf(editor, 3, 1), 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(markOf(editor, 4, 1), 2.0f / 6.0f) << "the far side of the second bomb";
    EXPECT_FLOAT_EQ(markOf(editor, 2, 1), 2.0f / 6.0f);
    EXPECT_FLOAT_EQ(markOf(editor, 1, 1), 1.0f / 6.0f);
    EXPECT_EQ(at(1, 1)->getTag(), -90) << "left of the first bomb";
}

TEST_F(EditorTest, ANeighbourReactsToALandingByItsKind)
{
    // The result and the mark are separate answers: the burst trigger gives -2 and is marked,
    // while the blocker gives -1 and is not. The node comes from a function so that it is created
    // after openPicture has built the board for its case.
    struct Case {
        const char* name;
        std::function<NodeBubble*()> make;
        int result;
        bool marked;
    };
    const Case cases[] = {
        {"bomb", [] { return NodeBubbleKind3::create(); }, 1, true},
        {"no-match blocker", [] { return NodeBubbleKind23::create(); }, -1, false},
        {"burst trigger", [] { return NodeBubbleKind26::create(); }, -2, true},
        {"thorn on",
         [] {
             auto* thorn = NodeBubbleKind32::create();
             thorn->switchedOn = true;
             return thorn;
         },
         -1, false},
        {"thorn off", [] { return NodeBubbleKind32::create(); }, 0, false},
        {"plain", [] { return NodeBubbleColored::create(ColorBlue); }, 0, false},
        {"bomb guarded across",
         [] {
             auto* bomb = NodeBubbleKind3::create();
             // The ball lies in the same row as the bomb. A guard at 60 keeps the landing from it,
             // while one at 180 lets it react like the bomb without a guard.
             bomb->guardAngle = 60;
             return bomb;
         },
         0, false},
        {"bomb guarded along",
         [] {
             auto* bomb = NodeBubbleKind3::create();
             bomb->guardAngle = 180;
             return bomb;
         },
         1, true},
        {"bomb tied",
         [] {
             auto* bomb = NodeBubbleKind3::create();
             // In rope state 2 the bomb does not react at all, so it gives 0 like a plain bubble.
             bomb->ropeState = 2;
             return bomb;
         },
         0, false},
    };
    for (const Case& c : cases) {
        // {2, 1} and {3, 1} are left empty so that the ball and the neighbour under test can be
        // put side by side. The neighbour goes in first, as it must be there when the ball lands.
        openPicture({"1 1 1 1 1 1", "1 1 . . 1 1", "1 1 1 1 1 1"}, 6);
        NodeBubble* neighbour = put({3, 1}, c.make());
        NodeBubble* ball = put({2, 1}, NodeBubbleColored::create(ColorYellow));
        EXPECT_EQ(editor->reactNeighbours(ball, {2, 1}, true), c.result) << c.name;
        EXPECT_EQ(neighbour->markDelay >= 0.0f, c.marked) << c.name;
        // The next case opens a new picture, so the editor of this one leaves the scene first.
        editor->removeFromParent();
    }
}

TEST_F(EditorTest, MarkedBubblesPassNoSupportOn)
{
    const std::vector<std::string> picture = {". . 1 . .", ". . 1 .", ". . 1 . .", ". . . ."};
    openPicture(picture, 5);
    // The return value counts the bubbles that have lost their hold. The three here form a single
    // chain down from the top row, and {2, 1} is the one link that {2, 2} hangs on.
    EXPECT_EQ(editor->markConnectedToTop(), 0);
    at(2, 1)->markDelay = 0.0f;
    EXPECT_EQ(editor->markConnectedToTop(), 1) << "the bubble under the marked one falls";
    // The search still reaches the marked bubble from above and gives it state 1, but does not go
    // on from it, so {2, 2} below keeps -1.
    EXPECT_EQ(at(2, 1)->visitState, 1) << "the marked one still hangs";
    EXPECT_EQ(at(2, 2)->visitState, -1);

    BoardGrid play = fieldFrom(picture, {5});
    play.mark(play.indexOf({2, 1}), 0.0f, 1);
    SupportSearch support;
    EXPECT_EQ(support.markConnectedToTop(play), 0) << "the play field holds it through the marked bubble";
}

TEST_F(EditorTest, NothingShieldsACellWithoutANode)
{
    const std::vector<std::string> picture = {"1 1 1 1 1", "s0 . 1 1", "1 1 1 1 1"};
    openPicture(picture, 5);
    EXPECT_FALSE(editor->isShieldedCell(nullptr));
    // Column -3 is off the field, so the method has to cope with whatever bubbleAt gives for such
    // a cell.
    EXPECT_FALSE(editor->isShieldedCell(editor->bubbleAt({-3, 9})));
    EXPECT_TRUE(editor->isShieldedCell(at(2, 1))) << "the spinner two cells left points along the row";
    // The next cell along the same row is out of the spinner's reach, and the play field agrees on
    // both cells.
    EXPECT_FALSE(editor->isShieldedCell(at(3, 1)));
    BoardGrid play = fieldFrom(picture, {5});
    EXPECT_TRUE(play.isShielded({2, 1}));
    EXPECT_FALSE(play.isShielded({3, 1}));
}

TEST_F(EditorTest, ThePopStepShrinksWithTheHighestMark)
{
    struct Case {
        int highest;
        float step;
    };
    // The steps fit 0.20 - 0.03 * highest with a floor of 0.05: 1 gives 0.17, 3 gives 0.11 and 5
    // gives 0.05, while 9 would come out negative and stays at 0.05.
    for (const Case c : {Case{1, 0.17f}, Case{3, 0.11f}, Case{5, 0.05f}, Case{9, 0.05f}}) {
        openPicture({"1 1 1 1 1", "2 2 2 2", "3 3 3 3 3"}, 5);
        // The watched bubble has mark 1 in all cases, so it is due one step after the pop begins.
        // The other corner sets the highest mark and with it the length of that step.
        at(0, 2)->markDelay = 1.0f;
        at(4, 2)->markDelay = static_cast<float>(c.highest);
        // The reference keeps the node alive, so its visibility can still be asked once the board
        // has let go of it.
        const engine::RefPtr<NodeBubble> first = at(0, 2);
        editor->popMarkedBubbles(false);
        // Turns the step into frames at 60 a second, rounded up: 0.17 gives 10.2 and so 11, 0.11
        // gives 6.6 and so 7. Taking off 0.001 keeps 0.05 at 3 frames when float rounding lands
        // slightly above it.
        const int due = static_cast<int>(std::ceil(c.step * 60.0f - 0.001f));
        step(due - 1);
        EXPECT_TRUE(first->isVisible()) << c.highest;
        // This goes one frame past the due one, so the bubble may vanish on either of the two.
        step(2);
        EXPECT_FALSE(first->isVisible()) << c.highest;
        editor->removeFromParent();
    }
}

TEST_F(EditorTest, ABoardOfNoPlainBubblesIsDoneByItsModesGoal)
{
    struct Case {
        int mode;
        bool gemBubble;
        bool goalBubble;
        int moves;
        bool done;
    };
    // Without plain bubbles modes 0 and 3 are done at once. A gem holds mode 2 open, and a goal
    // bubble holds mode 5 open as long as moves are left: done is false with 20 moves and true
    // with 0.
    const Case cases[] = {
        {0, false, false, 20, true}, {3, false, false, 20, true}, {2, true, false, 20, false},
        {2, false, false, 20, true}, {5, false, true, 20, false}, {5, false, true, 0, true},
    };
    for (const Case& c : cases) {
        openPicture({"# # #", "# #", ". . ."}, 3);
        LevelData::mode = c.mode;
        if (c.gemBubble) {
            NodeBubbleColored* gem = NodeBubbleColored::create(ColorRed);
            // The gem is an ordinary red bubble moved to the Gem layer, and that layer is what
            // keeps it from being counted as a plain one.
            gem->setLayer(BubbleLayer::Gem);
            put({1, 2}, gem);
        }
        if (c.goalBubble) {
            put({1, 2}, NodeBubbleKind10::create());
        }
        editor->bottomRing->count = c.moves;
        // Cleared after the board is filled, so the value checked below comes from this count and
        // not from an earlier one.
        editor->levelDone = false;
        editor->countBoardColors();
        EXPECT_EQ(editor->levelDone, c.done) << "mode " << c.mode;
        if (c.mode == 0) {
            EXPECT_EQ(editor->hud->goalCount(), 0);
        }
        editor->removeFromParent();
    }
}

} // namespace
