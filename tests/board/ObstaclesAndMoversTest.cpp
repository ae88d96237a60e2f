// Multi-stage obstacles and moving cells on the play layer's nodes: chains, clams, ropes, gift
// boxes, what a flying shot breaks and carries, worms, rotators, hoppers and guards.

#include <set>

#include "board/EffectBoardSupport.h"
#include "board/nodes/NodeBubbleKind29.h"
#include "board/nodes/NodeBubbleLeaf.h"
#include "board/nodes/NodeBubbleRotator.h"
#include "board/nodes/NodeBubbleWorm.h"
#include "board/nodes/NodeThankFairy.h"
#include "level_data/LevelData.h"

namespace {

// The tests put nodes on the board by hand, call one of the board's turn steps directly and look
// at the result, both at once and after some frames. The helpers compare the three records of a
// cell's content and count the sounds played.
class ObstaclesAndMovers : public board_test::EffectsBoard {
protected:
    // Every node stands in exactly one slot, and knows it.
    void expectGridConsistent()
    {
        // A cell's place is kept in the board's slots, in the node's own column and row, and in
        // the field model. A move that updates only one or two of them fails here.
        std::set<const NodeBubble*> seen;
        for (int row = 0; row < board->rowCount; ++row) {
            for (int column = 0; column < board->columnCount; ++column) {
                const NodeBubble* node = board->nodeAt({column, row});
                // The assertion leaves this helper only; the calling test goes on after it.
                ASSERT_NE(node, nullptr);
                EXPECT_TRUE(seen.insert(node).second) << "a node in two slots at " << column << "," << row;
                EXPECT_EQ(node->column, column);
                EXPECT_EQ(node->row, row);
                EXPECT_EQ(board->field.at(PlateIdx{column, row}).kind, node->type);
            }
        }
    }
    static int count(const std::vector<std::string>& sounds, const std::string& sound)
    {
        // The whole path has to match, so callers pass the bare sound name without folder or
        // ending.
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), "postfix/" + sound + ".ogg"));
    }
};

TEST_F(ObstaclesAndMovers, AnAnchorThatPopsFreesItsLinksOneByOne)
{
    NodeBubble* anchor = plain({2, 0}, 1);
    anchor->chainCode = 44;
    for (const int column : {3, 4}) {
        NodeBubble* link = plain({column, 0}, 1);
        link->chainCode = 16;
        board->syncCell({column, 0});
        EXPECT_EQ(board->field.at(PlateIdx{column, 0}).matchColor, 0) << "a link has no colour";
    }
    board->syncCell({2, 0});
    // The release is handed only the node, so the anchor's own column and row are set to its cell
    // first.
    anchor->column = 2;
    anchor->row = 0;
    board->releaseChains(anchor);
    // The links have their colour back at once; each shows it 0.2 s after the one before.
    EXPECT_EQ(board->field.at(PlateIdx{3, 0}).matchColor, 1);
    EXPECT_EQ(board->field.at(PlateIdx{4, 0}).matchColor, 1);
    EXPECT_EQ(count(takeSounds(), "tf_pil_clean"), 1);
    // At 60 frames a second the 0.2 s gap is 12 frames. Thirteen frames pass the first gap, and
    // twelve more reach frame 25, past the second gap at frame 24.
    step(13);
    EXPECT_EQ(count(takeSounds(), "tf_pil_clean"), 1);
    step(12);
    EXPECT_EQ(count(takeSounds(), "tf_pil_clean"), 1);
}

// The state follows from the latest landing and is not toggled: the same landing twice leaves the
// clam open. {3, 4} touches {3, 3}, while {8, 4} does not, so that landing closes it.
TEST_F(ObstaclesAndMovers, ClamsBesideTheLatestLandingOpenAndTheOthersClose)
{
    NodeBubble* beside = board->nodeAt({3, 3});
    NodeBubble* far = board->nodeAt({7, 3});
    for (NodeBubble* clam : {beside, far}) {
        clam->setLayer(BubbleLayer::Helmet, true);
        clam->refresh();
    }
    // This clam starts open, so that the first update has something to close.
    far->helmetState = 1;
    board->countBoardColors();
    board->updateClams({3, 4});
    EXPECT_EQ(beside->helmetState, 1);
    EXPECT_EQ(far->helmetState, 0);
    EXPECT_NE(board->field.at(PlateIdx{3, 3}).matchColor, 0) << "an open clam shows its colour";
    board->updateClams({3, 4});
    EXPECT_EQ(beside->helmetState, 1) << "still beside the landing";
    board->updateClams({8, 4});
    EXPECT_EQ(beside->helmetState, 0);
    // Closing also takes the colour out of the model, where 0 stands for no colour to match.
    EXPECT_EQ(board->field.at(PlateIdx{3, 3}).matchColor, 0);
}

TEST_F(ObstaclesAndMovers, OneRopedBubbleFreesItsRopedGroupAndAGiftBoxBesideAPopOpens)
{
    std::vector<NodeBubble*> roped;
    // {3, 1} touches {3, 0} but not {2, 0}. The release starts at {2, 0}, so it must spread from
    // bubble to bubble to reach the last one.
    for (const PlateIdx& cell : {PlateIdx{2, 0}, PlateIdx{3, 0}, PlateIdx{3, 1}}) {
        NodeBubble* node = board->nodeAt(cell);
        node->ropeLevel = 1;
        node->refresh();
        board->syncCell(cell);
        roped.push_back(node);
    }
    board->releaseRope(roped.front());
    for (NodeBubble* node : roped) {
        EXPECT_EQ(node->ropeLevel, 0);
    }
    // Each freed bubble plays its own sound, unlike the rotators, which share one a turn.
    EXPECT_EQ(count(takeSounds(), "tf_car_seafood"), 3);
    put({6, 1}, NodeBubbleKind29::create());
    board->openNeighbourCovers({5, 1});
    const int kind = kindAt({6, 1});
    // The test does not fix which of the four kinds comes out of the box, so it accepts each of
    // them.
    EXPECT_TRUE(kind == BubbleKind3 || kind == BubbleKind7 || kind == BubbleGreenProp || kind == BubbleKind4) << kind;
}

// The line runs along row 4 from column 0 to column 10 and crosses two leaves and the fairy. The
// cells are emptied inside the call, before a frame has run, and the two leaves on this one leg
// share a single sound.
TEST_F(ObstaclesAndMovers, AFlyingShotBreaksTheLeavesOnItsWayWithOneLeafSoundALeg)
{
    put({2, 4}, NodeBubbleLeaf::create());
    put({6, 4}, NodeBubbleLeaf::create());
    NodeBubble* fairy = put({8, 4}, NodeThankFairy::create(ColorYellow));
    const engine::Vec2 from = board->cellPosition({0, 4});
    const engine::Vec2 to = board->cellPosition({10, 4});
    board->breakPassThroughCells(from, to, 0.5f);
    EXPECT_EQ(kindAt({2, 4}), BubbleEmpty) << "the cell is free at once";
    EXPECT_EQ(kindAt({8, 4}), BubbleEmpty);
    step(40);
    EXPECT_EQ(count(takeSounds(), "tf_rec_gate"), 1);
    // The open-space cell was carried off: at the turn's end it gives its colour to the shooter.
    ASSERT_EQ(board->colorCarriers.size(), 1u);
    EXPECT_EQ(board->colorCarriers.front(), fairy);
    NodeBubble* loaded = board->shooterQueue.front();
    // Red differs from the fairy's yellow, so the later check can tell that the colour really came
    // over.
    loaded->color = ColorRed;
    board->flyToShooter(0.0f);
    // The list is emptied within the call, while the loaded ball's new colour is looked for only
    // after forty frames.
    EXPECT_TRUE(board->colorCarriers.empty());
    step(40);
    EXPECT_EQ(loaded->color, ColorYellow);
}

// The worm at column 0 faces right, and the first gap is column 3. The bubbles at 1 and 2 move to
// 2 and 3, starting a new one at column 1, so the row gains a bubble with each push.
TEST_F(ObstaclesAndMovers, AWormPushesItsRowAlongAndPutsANewBubbleBesideItself)
{
    for (int column = 0; column < 11; ++column) {
        empty({column, 4});
    }
    auto* worm = put({0, 4}, NodeBubbleWorm::create());
    // Mirrored means that the worm pushes to the right.
    worm->mirrored = true;
    NodeBubble* first = plain({1, 4}, 1);
    NodeBubble* second = plain({2, 4}, 2);
    board->syncCell({0, 4});
    board->countBoardColors();
    EXPECT_TRUE(board->moveWorms(0.0f));
    EXPECT_EQ(board->nodeAt({2, 4}), first);
    EXPECT_EQ(board->nodeAt({3, 4}), second);
    EXPECT_EQ(kindAt({1, 4}), BubbleColored);
    step(2);
    EXPECT_EQ(worm->lives, 2);
    expectGridConsistent();
}

// With no lives left the worm does not push, but the search for a gap still decides its fate: with
// one in its row it becomes a plain bubble, without one it stays. The change happens on the same
// node, so the pointers remain usable for the check.
TEST_F(ObstaclesAndMovers, ASpentWormTurnsPlainWhenItCouldPushAndStaysAWormWhenItCannot)
{
    // Row 4 of its own: the spent worm faces an empty cell.
    for (int column = 0; column < 11; ++column) {
        empty({column, 4});
    }
    auto* spent = put({0, 4}, NodeBubbleWorm::create());
    spent->mirrored = true;
    spent->lives = 0;
    // Row 3 is full: this spent worm has nowhere to push.
    auto* boxedIn = put({0, 3}, NodeBubbleWorm::create());
    boxedIn->mirrored = true;
    boxedIn->lives = 0;
    board->countBoardColors();
    // Turning plain does not count as a move, so the call reports false although one worm is about
    // to change.
    EXPECT_FALSE(board->moveWorms(0.0f));
    step(2);
    EXPECT_EQ(spent->type, BubbleColored);
    EXPECT_EQ(boxedIn->type, BubbleWorm);
}

// The rings of {3, 2} and {0, 0} share no cell, so both can turn in one call. The grid is checked
// before a frame runs: slots, nodes and model must agree as soon as the call returns.
TEST_F(ObstaclesAndMovers, ARotatorTurnsItsRingAndEveryNodeKeepsOneSlot)
{
    put({3, 2}, NodeBubbleRotator::create());
    put({0, 0}, NodeBubbleRotator::create());
    NodeBubble* left = board->nodeAt({2, 2});
    board->countBoardColors();
    EXPECT_TRUE(board->turnRotators());
    expectGridConsistent();
    // One place clockwise: the left cell's node goes up-left.
    EXPECT_EQ(board->nodeAt({2, 1}), left);
    // Two rotators turned, yet the sound is played once.
    EXPECT_EQ(count(takeSounds(), "tf_bas_painter"), 1);
}

TEST_F(ObstaclesAndMovers, ALooseHopperJumpsNextToItsColourAndAHangingOneStays)
{
    NodeBubble* hanging = board->nodeAt({2, 3});
    hanging->setLayer(BubbleLayer::Fly, true);
    hanging->refresh();
    board->syncCell({2, 3});
    board->countBoardColors();
    // This computes the support state that the hopper step reads; the hopper still hangs here and
    // must not move.
    board->markConnectedToTop();
    EXPECT_FALSE(board->moveHoppers());
    EXPECT_EQ(board->nodeAt({2, 3}), hanging);
    // Cut loose: its support state says it no longer hangs.
    board->field.setVisitState(board->field.indexOf({2, 3}), -1);
    EXPECT_TRUE(board->moveHoppers());
    EXPECT_NE(board->nodeAt({2, 3}), hanging);
    EXPECT_EQ(kindAt({2, 3}), BubbleEmpty);
    step(30);
    expectGridConsistent();
}

// The angle wraps at a full circle: 300 plus 60 is 360, which is stored as 0, in the node and in
// the model alike.
TEST_F(ObstaclesAndMovers, AGuardTurnsSixtyDegreesATurn)
{
    NodeBubble* guarded = board->nodeAt({4, 2});
    guarded->guardAngle = 300;
    guarded->guardTurn = 1;
    board->syncCell({4, 2});
    board->countBoardColors();
    // Guards turn in the same step as the rotators, even with no rotator placed by the test.
    board->turnRotators();
    EXPECT_EQ(guarded->guardAngle, 0);
    EXPECT_EQ(board->field.at(PlateIdx{4, 2}).guardAngle, 0);
    EXPECT_EQ(count(takeSounds(), "tf_onl_support"), 1);
}

} // namespace
