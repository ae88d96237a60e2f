// The editor's aim, shot, landing and shooter, each difference from the play field beside the
// play field's own answer where that one is built.

#include "board/AimTrace.h"
#include "board/BoardGrid.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleKind15.h"
#include "board/nodes/NodeBubbleKind23.h"
#include "board/nodes/NodeBubbleKind6.h"
#include "board/nodes/NodeBubbleLeaf.h"
#include "editor/EditorTestSupport.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

using editor_test::EditorTest;
using editor_test::kRed;

// Five rows, six columns, no start line: the top row full of red hangs the rest.
const std::string kHangingLevel = "M 0\nS 6/5\nSL 0\nL 0/20\nB 0/4/1/0/-1/-1/-1\nB 1/4/1/0/-1/-1/-1\n"
                                  "B 2/4/1/0/-1/-1/-1\nB 3/4/1/0/-1/-1/-1\nB 4/4/1/0/-1/-1/-1\nB 5/4/1/0/-1/-1/-1\n";

// A straight column of eighteen rows, empty but for its top row: room for a long aim.
std::string tallLevel()
{
    std::string text = "M 0\nS 12/19\nSL 0\nL 0/20\n";
    for (int column = 0; column < 12; ++column) {
        // Rows in a B line count from the bottom: with 19 rows, row 18 is the top one, grid row 0.
        // All twelve cells of that row are red, so a straight aim has something to end at.
        text += "B " + std::to_string(column) + "/18/1/0/-1/-1/-1\n";
    }
    return text;
}

// Grid rows count from the top, so a smaller row lies farther along the aim. The leaf goes in
// alone first; the pass-through cell is added above it for the second trace, and the shot then
// flies the path of that second trace.
TEST_F(EditorTest, TheAimStopsBeforeAPassThroughCellButCrossesALeaf)
{
    openEditor(851, tallLevel());
    const engine::Vec2 aim(1.0f, 100.0f);
    const engine::Vec2 origin = LevelEditorLayer::bottomBubblePoses[0];
    // The cells the straight aim crosses, eight and twelve row heights up.
    const PlateIdx low = editor->cellAtPosition({origin.x + 1.0f, editor->cellPosition({0, 10}).y});
    const PlateIdx high = editor->cellAtPosition({origin.x + 1.0f, editor->cellPosition({0, 6}).y});

    // The reference keeps the node alive after the burst has taken it off the board, since the
    // last check still asks it for its parent.
    const engine::RefPtr<NodeBubble> leaf = put(low, NodeBubbleLeaf::create());
    editor->countBoardColors();
    editor->traceAimPath(aim);
    EXPECT_EQ(editor->firstPassCell, low) << "the leaf is crossed and remembered";
    EXPECT_LT(editor->landingCell.row, low.row);

    put(high, NodeBubbleKind15::create());
    editor->countBoardColors();
    editor->traceAimPath(aim);
    // Row high.row + 1 is the cell right under the pass-through one, so the ball would come to
    // rest against it.
    EXPECT_EQ(editor->landingCell.row, high.row + 1) << "the editor's aim ends at a pass-through cell";

    // The play field lets its aim through a pass-through cell.
    BoardGrid play;
    play.setUp({12, 19, 0, 0, engine::Size(720.0f, 1280.0f), false});
    const PlateIdx playHigh = play.cellAtPosition({origin.x + 1.0f, 700.0f});
    BoardCell passThrough = BoardCell::empty();
    passThrough.kind = BubbleKind15;
    passThrough.flags = BoardCell::RandomTarget;
    // The play field gets only the facts of its cells here, with no nodes built: the trace takes
    // the grid, the conditions and the aim, and writes its answer into the result.
    play.setFacts(play.indexOf(playHigh), passThrough);
    for (int column = 0; column < 12; ++column) {
        play.setFacts(play.indexOf({column, 0}), BoardCell::plain(ColorRed));
    }
    AimResult result;
    AimConditions conditions;
    conditions.origin = origin;
    AimTrace::trace(play, conditions, aim, result);
    EXPECT_LT(result.landingCell.row, playHigh.row);

    // The flight then clears the leaf it flies through, and only the leaf.
    editor->fireShot();
    // The leaf goes in two stages: after three frames its slot is already empty, while its node is
    // given 30 more to finish bursting and leave its parent.
    step(3);
    EXPECT_TRUE(at(low.column, low.row)->isEmpty());
    EXPECT_EQ(at(high.column, high.row)->type, BubbleKind15);
    step(30);
    EXPECT_EQ(leaf->getParent(), nullptr) << "the leaf burst as the ball passed";
}

// Both cases land the ball in the same cell, {2, 2}, under a bubble in {2, 1}. Only the kind of
// that bubble differs, so any change in the refill comes from the blocker.
TEST_F(EditorTest, APlainShotThatTouchesABlockerPopsItselfAndWaitsForThePopsToEndTheMove)
{
    struct Case {
        bool blocker;
        bool refilledAtOnce;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        openEditor(851, kHangingLevel);
        step(100);
        if (c.blocker) {
            put({2, 1}, NodeBubbleKind23::create());
        } else {
            put({2, 1}, NodeBubbleColored::create(ColorRed));
        }
        // Yellow matches none of the reds on this field, so no colour group can take the ball: if
        // it pops, the blocker did it.
        editor->shooterBalls[0]->color = ColorYellow;
        // Starting from 4 tells the two steps apart: a counter that only counted the drop would
        // read 5, one that only restarted would read 0, and both together give 1.
        editor->dropCounter = 4;
        shootInto({2, 2});
        EXPECT_EQ(editor->dropCounter, 1) << "the counter starts again, then the drop counts";
        EXPECT_EQ(editor->shooterBalls[0]->isVisible(), c.refilledAtOnce) << c.blocker;
        step(12);
        if (c.blocker) {
            EXPECT_TRUE(at(2, 2)->isEmpty()) << "the ball took label 0 and popped";
            EXPECT_FALSE(editor->shooterBalls[0]->isVisible()) << "the move ends only after the pops";
        } else {
            EXPECT_EQ(at(2, 2)->color, ColorYellow);
        }
        step(60);
        EXPECT_TRUE(editor->shooterBalls[0]->isVisible());
        // Each pass opens another editor in the same scene and points `editor` at it, so the old
        // layer has to leave first.
        editor->removeFromParent();
    }
}

TEST_F(EditorTest, WithNoMovesLeftTheRefillOpensOneOutOfMovesPopup)
{
    openEditor(851, kHangingLevel);
    editor->bottomRing->count = 0;
    // One call would not show a repeat: with three, a refill that opened a popup each time would
    // leave three children of that name in the scene.
    for (int i = 0; i < 3; ++i) {
        editor->refillBottomBubbles(0.0f);
    }
    int popups = 0;
    for (const engine::Node* child : scene->getChildren()) {
        popups += child->getName() == "LayerOutOfMoves" ? 1 : 0;
    }
    EXPECT_EQ(popups, 1);
}

TEST_F(EditorTest, AfterASpecialShotAPlainBallTakesItsPlaceAndTheNextBallsColour)
{
    openEditor(851, kHangingLevel);
    step(100);
    // The refill takes the special ball out of the scene; the reference keeps it valid for the
    // comparison and the parent check after that.
    const engine::RefPtr<NodeBubble> special = NodeBubbleKind6::create();
    editor->addChild(special.get());
    // The shooter's list holds plain pointers, so the old ball is taken out of the scene before
    // its entry is overwritten; afterwards nothing in the list would lead to it.
    editor->shooterBalls[0]->removeFromParent();
    editor->shooterBalls[0] = special.get();
    // A ball that has been fired is hidden, and the refill is meant to meet the special ball in
    // that state.
    special->setVisible(false);
    editor->shooterBalls[1]->color = ColorGreen;
    NodeBubble* next = editor->shooterBalls[1];
    editor->refillBottomBubbles(0.0f);
    ASSERT_EQ(editor->shooterBalls.size(), 2u);
    NodeBubble* current = editor->shooterBalls[0];
    EXPECT_NE(current, special.get());
    EXPECT_EQ(current->type, BubbleColored);
    EXPECT_EQ(current->color, ColorGreen);
    EXPECT_EQ(special->getParent(), nullptr);
    EXPECT_EQ(editor->shooterBalls[1], next) << "the next ball keeps its node";
    step(15);
    EXPECT_EQ(current->getPosition(), LevelEditorLayer::bottomBubblePoses[0]) << "it jumped into the shooter";
}

TEST_F(EditorTest, ATapOnTwoBallsExchangesTheirColoursNotTheirNodes)
{
    openEditor(851, kHangingLevel);
    step(100);
    NodeBubble* current = editor->shooterBalls[0];
    NodeBubble* next = editor->shooterBalls[1];
    current->color = ColorRed;
    next->color = ColorBlue;
    editor->tapBottomBubble({10.0f, -20.0f});
    EXPECT_EQ(editor->shooterBalls[0], current);
    EXPECT_EQ(current->color, ColorBlue);
    EXPECT_EQ(next->color, ColorRed);
    // If this touch counted as a tap, the colours would change back and the current ball would be
    // red again.
    editor->tapBottomBubble({150.0f, 0.0f});
    EXPECT_EQ(current->color, ColorBlue) << "a touch beside the shooter is no tap";
}

TEST_F(EditorTest, ATapOnThreeBallsPutsTheOldCurrentBallLastAfterTheFirstArc)
{
    openEditor(851, kHangingLevel);
    step(100);
    NodeBubble* third = NodeBubbleColored::create(ColorYellow);
    editor->addChild(third);
    editor->shooterBalls.push_back(third);
    // A copy of the list, not a reference: it has to keep the old order while the editor's own
    // list turns.
    const std::vector<NodeBubble*> before = editor->shooterBalls;
    editor->tapBottomBubble({0.0f, 0.0f});
    EXPECT_EQ(editor->shooterBalls, before) << "nothing turns before the arcs end";
    step(13);
    // The list turns by one: a, b, c becomes b, c, a. The two position checks below confirm that
    // the nodes moved along with their entries.
    EXPECT_EQ(editor->shooterBalls, (std::vector<NodeBubble*>{before[1], before[2], before[0]}));
    EXPECT_EQ(before[1]->getPosition(), LevelEditorLayer::bottomBubblePoses[0]);
    EXPECT_EQ(before[0]->getPosition(), LevelEditorLayer::bottomBubblePoses[2]);
}

TEST_F(EditorTest, TheSweepFiresTheAimThatPopsMost)
{
    // The top row is red in columns 1 to 3 only: a red ball pops something only beside them.
    std::string text = "M 0\nS 12/19\nSL 0\nL 0/20\n";
    for (int column = 0; column < 12; ++column) {
        // Code 1 is red and 0 is blue, so the loaded red ball finds its only group in columns 1 to
        // 3.
        const int code = column >= 1 && column <= 3 ? 1 : 0;
        text += "B " + std::to_string(column) + "/18/" + std::to_string(code) + "/0/-1/-1/-1\n";
    }
    openEditor(851, text);
    step(100);
    editor->shooterBalls[0]->color = ColorRed;
    ASSERT_TRUE(editor->autoShoot());
    EXPECT_TRUE(editor->shooting);
    EXPECT_FALSE(editor->shooterBalls[0]->isVisible()) << "the loaded ball is on its way";
    EXPECT_EQ(editor->landingCell.row, 1);
    EXPECT_LE(editor->landingCell.column, 3);
    // 150 frames are two and a half seconds, enough for the flight, the pops and the end of the
    // move.
    step(150);
    EXPECT_FALSE(editor->shooting) << "the move ended";
    EXPECT_TRUE(at(2, 0)->isEmpty()) << "the reds popped";
}

} // namespace
