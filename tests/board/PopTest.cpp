// Popping by kind: each kind's sound and effect and how long the effect stays, what absorbs a
// pop (the gift box, the two-colour peel, a bee's mark, a rim), what leaves with it (a fly), and
// the score of a pop.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/PlayLayerTestSupport.h"
#include "board/nodes/NodeBubbleCauldron.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleGreenProp.h"
#include "board/nodes/NodeBubbleIceBall.h"
#include "board/nodes/NodeBubbleKind11.h"
#include "board/nodes/NodeBubbleKind15.h"
#include "board/nodes/NodeBubbleKind18.h"
#include "board/nodes/NodeBubbleKind22.h"
#include "board/nodes/NodeBubbleKind23.h"
#include "board/nodes/NodeBubbleKind27.h"
#include "board/nodes/NodeBubbleKind29.h"
#include "board/nodes/NodeBubbleKind3.h"
#include "board/nodes/NodeBubbleKind32.h"
#include "board/nodes/NodeBubbleKind33.h"
#include "board/nodes/NodeBubbleKind38.h"
#include "board/nodes/NodeBubbleKind4.h"
#include "board/nodes/NodeBubbleKind40.h"
#include "board/nodes/NodeBubbleKind42.h"
#include "board/nodes/NodeBubbleKind6.h"
#include "board/nodes/NodeBubbleKind7.h"
#include "board/nodes/NodeBubbleLeaf.h"
#include "board/nodes/NodeBubbleManEater.h"
#include "board/nodes/NodeRegularBottle.h"

namespace {

// Runs the board's pop pass on bubbles built by hand inside a running level, then steps frames and
// compares what changed. A popped cell empties during the pass itself, while the node is hidden a
// frame later, so several checks stand on both sides of a step(1). Sounds are drained with
// takeSounds(), and effects are counted as children of the effect layer against a number taken
// before the pop. The last test reaches the pass through a real shot instead of marking the cell
// itself.
constexpr const char* kField = "MODE 0\nSIZE 11/3\nLIMIT 0/20\nRANDOMCOLOR 1/1/1/1/0/0\n"
                               "1 1 1 1 1 1 1 1 1 1 1\n"
                               "1 1 1 1 1 1 1 1 1 1 0\n"
                               "0 0 0 0 0 0 0 0 0 0 0\n";
const PlateIdx kCell{3, 1};

class Pop : public board_test::PlayLayerTest {
protected:
    void SetUp() override
    {
        PlayLayerTest::SetUp();
        // The level has to be on disk before startLevel() asks for it, and PlayLayerTest::SetUp()
        // has to come first because it clears the shared level data.
        writeLevel("worse/litter_700.data", kField);
        startLevel(700);
        // A timeout gives -1 and fails here, and so does 0: the level start is expected to hold
        // touches back for at least one frame.
        ASSERT_GT(stepUntilPlayable(), 0);
        // Drops the sounds of the level start, since several tests compare the whole list of
        // sounds.
        takeSounds();
    }

    // Puts the node into the test cell, marks it and pops it now.
    NodeBubble* popHere(NodeBubble* node, int markType = 5)
    {
        // The order matters: the node joins the scene, then takes the cell, then the cell is
        // marked with no delay, and only then does the pass look for marks. The node itself is
        // returned because after a pop the cell answers with a different, empty node.
        board->boardRoot->addChild(node);
        board->placeBubble(kCell, node, true);
        board->markCell(kCell, 0.0f, markType);
        board->popMarkedBubbles(false);
        return node;
    }
};

TEST_F(Pop, EachKindPlaysItsSoundAndItsEffectForItsTime)
{
    struct Case {
        const char* name;
        // A function rather than a node, so that each kind is created in its own round, just
        // before it is placed.
        std::function<NodeBubble*()> make;
        // Null stands for a kind that pops silently.
        const char* sound;
        float effectSeconds;
    };
    const Case cases[] = {
        {"bomb", [] { return NodeBubbleKind3::create(); }, "tf_air_import", 0.38f},
        {"fire ball", [] { return NodeBubbleKind4::create(); }, "tf_big_hamburger", 1.62f},
        {"rainbow ball", [] { return NodeBubbleKind6::create(); }, "tf_not_aggregation", 0.55f},
        {"water ball", [] { return NodeBubbleKind7::create(); }, "tf_her_metadata", 2.266667f},
        {"green ball", [] { return NodeBubbleGreenProp::create(); }, "tf_dro_board", 1.3f},
        {"sprouting", [] { return NodeBubbleKind11::create(); }, nullptr, 0.416667f},
        {"bottle", [] { return NodeRegularBottle::create(); }, "tf_loc_earth", 0.416667f},
        {"pass-through", [] { return NodeBubbleKind15::create(); }, "tf_pda_crosstab", 1.0f},
        {"kind 18", [] { return NodeBubbleKind18::create(); }, "tf_tra_boy", 1.0f},
        {"hatching", [] { return NodeBubbleKind22::create(); }, nullptr, 0.416667f},
        {"kind 23", [] { return NodeBubbleKind23::create(); }, "tf_nic_checkin", 1.0f},
        {"cloud", [] { return NodeBubbleKind27::create(); }, "tf_par_sickleave", 0.583333f},
        {"thorn", [] { return NodeBubbleKind32::create(); }, "tf_nic_checkin", 1.0f},
        {"countdown", [] { return NodeBubbleKind33::create(); }, "tf_ans_savepoint", 1.0f},
        {"spinner", [] { return NodeBubbleKind38::create(); }, "tf_ans_savepoint", 1.0f},
        {"glass", [] { return NodeBubbleKind40::create(); }, "tf_inf_foreign", 0.583333f},
        {"fan", [] { return NodeBubbleKind42::create(); }, "tf_nic_checkin", 1.0f},
        {"leaf", [] { return NodeBubbleLeaf::create(); }, "tf_rec_gate", 1.5f},
        {"cauldron", [] { return NodeBubbleCauldron::create(); }, "tf_htm_imagine", 2.0f},
        {"man-eater", [] { return NodeBubbleManEater::create(); }, "tf_htm_imagine", 3.0f},
        {"remove-3 prize", [] { return NodeBubbleIceBall::create(); }, "BubbleTypeRemove3", 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew each round, so the checks below measure only this kind's effect.
        const std::size_t effects = board->effectLayer->getChildrenCount();
        NodeBubble* node = popHere(c.make());
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(board->nodeAt(kCell)->type, BubbleEmpty) << "the cell is empty at once";
        EXPECT_TRUE(node->isVisible());
        step(1);
        EXPECT_FALSE(node->isVisible());
        const std::vector<std::string> sounds = takeSounds();
        if (c.sound != nullptr) {
            // Compares the full list, so a second sound or a repeated one fails as well.
            EXPECT_EQ(sounds, std::vector<std::string>{std::string("postfix/") + c.sound + ".ogg"});
        } else {
            EXPECT_TRUE(sounds.empty());
        }
        EXPECT_EQ(board->effectLayer->getChildrenCount(), effects + 1);
        // Rounds the time up to whole frames at 60 a second: 0.38 s is 22.8 frames and gives 23.
        // The small subtraction keeps a time that is already whole from gaining a frame: 1.0 s
        // gives 59.999, cut to 59, plus 1 is 60, not 61.
        const int lastFrame = static_cast<int>(c.effectSeconds * 60.0f - 1e-3f) + 1;
        // One frame has already run, so this stops one frame before the end: for 0.38 s at frame
        // 22 of 23. The two frames after it reach 24, which leaves one frame of slack.
        step(lastFrame - 2);
        EXPECT_EQ(board->effectLayer->getChildrenCount(), effects + 1) << "still playing";
        step(2);
        EXPECT_EQ(board->effectLayer->getChildrenCount(), effects) << "removed after its time";
        step(30);
    }
}

// The score is a running total that starts at 0 in SetUp(), so each expected value includes the
// pops before it: 20, then 20 + 39 = 59.
TEST_F(Pop, APlainBubbleScoresByWhyItPopped)
{
    // Keyword levels: 20 for a colour match, 39 for any other cause.
    popHere(NodeBubbleColored::create(ColorBlue), 1);
    step(1);
    EXPECT_EQ(StarProgressBar::score, 20);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"postfix/tf_ans_savepoint.ogg"});
    popHere(NodeBubbleColored::create(ColorBlue), 5);
    step(1);
    EXPECT_EQ(StarProgressBar::score, 59);
    // Other sources: 10 a combo step plus 10, or plus 50.
    LevelData::setCurrentLevel(900);
    // Two combo steps make a colour match worth 2 * 10 + 10 = 30 and any other cause 2 * 10 + 50 =
    // 70, which brings the total from 59 to 89 and then 159.
    board->comboCount = 2;
    popHere(NodeBubbleColored::create(ColorBlue), 1);
    step(1);
    EXPECT_EQ(StarProgressBar::score, 59 + 30);
    popHere(NodeBubbleColored::create(ColorBlue), 5);
    step(1);
    EXPECT_EQ(StarProgressBar::score, 59 + 30 + 70);
}

TEST_F(Pop, AGiftBoxTurnsIntoABoosterInsteadOfPopping)
{
    struct Case {
        int draw;
        int kind;
    };
    for (const Case& c : {Case{10, BubbleKind3}, Case{30, BubbleKind7}, Case{60, BubbleGreenProp}, Case{199, BubbleKind4}}) {
        // The only number on offer, so the draw alone decides which booster comes out.
        LayerBubbleBoard::rands = {c.draw};
        popHere(NodeBubbleKind29::create());
        EXPECT_EQ(board->nodeAt(kCell)->type, c.kind) << c.draw;
        // The box has used up its draw.
        EXPECT_TRUE(LayerBubbleBoard::rands.empty());
        step(60);
    }
}

TEST_F(Pop, ATwoColourBubbleLosesTheColourThatMatched)
{
    for (const int source : {LevelData::kSourceXml, LevelData::kSourceKeyword}) {
        SCOPED_TRACE(source);
        // Set directly, so the same board runs both rules without loading another level.
        LevelData::levelSource = source;
        NodeBubbleColored* bubble = NodeBubbleColored::create(ColorRed);
        bubble->secondColor = ColorGreen;
        // The tag tells the pop which of the two colours matched. Red is the main colour here, so
        // green has to move up into its place and leave the second colour at 0.
        bubble->setTag(ColorRed);
        // Mark type 1 is a colour match, unlike the default 5.
        popHere(bubble, 1);
        step(60);
        if (source == LevelData::kSourceXml) {
            EXPECT_EQ(board->nodeAt(kCell), bubble) << "it stays";
            EXPECT_EQ(bubble->color, ColorGreen);
            EXPECT_EQ(bubble->secondColor, 0);
            EXPECT_TRUE(bubble->isVisible());
            // The node and the model each hold the colour, and both have to change together.
            EXPECT_EQ(board->field.at(kCell).offerMain, ColorGreen) << "the model knows its new colour";
        } else {
            EXPECT_EQ(board->nodeAt(kCell)->type, BubbleEmpty) << "keyword levels pop it";
        }
    }
}

TEST_F(Pop, ABeesMarkTakesThePopAndTheBubbleStays)
{
    NodeBubbleColored* bubble = NodeBubbleColored::create(ColorRed);
    bubble->beeTargetMark = true;
    popHere(bubble);
    step(1);
    EXPECT_EQ(board->nodeAt(kCell), bubble);
    EXPECT_FALSE(bubble->beeTargetMark);
    EXPECT_TRUE(bubble->isVisible());
    // The cell's own mark must go too, or the next pass would still find it marked.
    EXPECT_FALSE(board->field.at(kCell).isMarked());
}

TEST_F(Pop, ARimTakesThePopAndTheBubbleStaysOnItsRope)
{
    NodeBubbleColored* bubble = NodeBubbleColored::create(ColorRed);
    // Two strikes' worth of rim: the first pop takes it from 2 to 1, and the second takes the
    // bubble.
    bubble->rimState = 2;
    bubble->dirt = true;
    bubble->refresh();
    const std::size_t effects = board->effectLayer->getChildrenCount();
    popHere(bubble);
    step(1);
    EXPECT_EQ(board->nodeAt(kCell), bubble);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->rimState, 1) << "struck, the rope holds on";
    EXPECT_FALSE(bubble->dirt) << "the dirt goes with the pop";
    EXPECT_EQ(board->field.at(kCell).ropeLevel, 1) << "the model knows";
    EXPECT_FALSE(board->field.at(kCell).isMarked());
    const std::vector<std::string> sounds = takeSounds();
    // Counts one sound instead of comparing the list, so other sounds of the same pop don't
    // matter.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "postfix/tf_car_seafood.ogg"), 1);
    EXPECT_EQ(board->effectLayer->getChildrenCount(), effects + 1) << "the rim's effect";
    step(60);
    EXPECT_EQ(board->effectLayer->getChildrenCount(), effects) << "gone after a second";

    // The next pop takes the bubble.
    board->markCell(kCell, 0.0f, 5);
    board->popMarkedBubbles(false);
    step(1);
    EXPECT_EQ(board->nodeAt(kCell)->type, BubbleEmpty);
    EXPECT_FALSE(bubble->isVisible());
}

// Does popHere()'s steps by hand, because the fly has to be checked between placing the bubble and
// popping it.
TEST_F(Pop, AFlyLeavesAPoppedBubbleWithItsSoundAsItPops)
{
    NodeBubbleColored* bubble = NodeBubbleColored::create(ColorRed);
    bubble->setLayer(BubbleLayer::Fly);
    board->boardRoot->addChild(bubble);
    board->placeBubble(kCell, bubble, true);
    ASSERT_TRUE(bubble->flyAnim);
    const engine::Node* fly = bubble->flyAnim.get();
    ASSERT_NE(fly->getParent(), nullptr) << "the fly sits above the field";
    board->markCell(kCell, 0.0f, 5);
    board->popMarkedBubbles(false);
    step(1);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_FALSE(bubble->flyAnim) << "no fly is left behind where the bubble was";
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "postfix/tf_nec_improve.ogg"), 1);
}

TEST_F(Pop, APoppedTopMoverPlaysItsMarksEffectAtOnce)
{
    NodeBubbleColored* bubble = NodeBubbleColored::create(ColorRed);
    bubble->topMover = true;
    const std::size_t effects = board->effectLayer->getChildrenCount();
    popHere(bubble);
    // Read before any frame is stepped: this sound and effect belong to the pass itself.
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"postfix/tf_wed_fractal.ogg"});
    EXPECT_EQ(board->effectLayer->getChildrenCount(), effects + 1);
    // Its effect plays 0.55 s; the flight off the field and its puff that the pop starts last longer.
    step(1);
    // Counted after the first frame, when the pop has added its own effects. At 60 frames a second
    // 0.55 s is 33 frames, so 33 more end the mark's effect and nothing else, hence one less.
    const std::size_t withPop = board->effectLayer->getChildrenCount();
    step(33);
    EXPECT_EQ(board->effectLayer->getChildrenCount(), withPop - 1);
}

TEST_F(Pop, APlainPopBesideARimStrikesItOnceAndTheBubbleStays)
{
    // Two blue bubbles in row 1 with a tied red one beside them; a blue shot below pops the pair.
    for (const PlateIdx& cell : {PlateIdx{3, 1}, PlateIdx{4, 1}}) {
        NodeBubble* blue = NodeBubbleColored::create(ColorBlue);
        board->boardRoot->addChild(blue);
        board->placeBubble(cell, blue, true);
    }
    const PlateIdx tiedCell{5, 1};
    NodeBubbleColored* tied = NodeBubbleColored::create(ColorRed);
    tied->rimState = 2;
    board->boardRoot->addChild(tied);
    board->placeBubble(tiedCell, tied, true);
    // Recolours the loaded ball so the shot is sure to match the pair.
    NodeBubble* ball = board->shooterQueue.at(0);
    ball->color = ColorBlue;
    ball->refresh();
    takeSounds();
    // Row 1 is shifted by half a cell, so this cell touches columns 3 and 4 above it but not the
    // tied bubble in column 5. The landed ball makes a group of three.
    const PlateIdx target{4, 2};
    // shoot() adds the shooter's position to its aim, so it is subtracted here to put the touch on
    // the cell's centre.
    shoot(board->cellPosition(target) - LayerBubbleBoard::bottomBubblePoses[0]);
    ASSERT_EQ(board->landingCell, target);
    ASSERT_GE(engine::test::stepUntil([this] { return board->nodeAt({4, 1})->type == BubbleEmpty; }, 120), 0);
    // Leaves a second for a further strike to show up before the rim is checked.
    step(60);
    EXPECT_EQ(board->nodeAt(tiedCell), tied);
    EXPECT_TRUE(tied->isVisible());
    EXPECT_EQ(tied->rimState, 1);
    EXPECT_EQ(board->field.at(tiedCell).ropeLevel, 1);
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "postfix/tf_car_seafood.ogg"), 1);
}

} // namespace
