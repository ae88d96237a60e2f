// What a landing sets off beside it and what it answers (the result codes the landing reads), and
// the checks of every landing: bamboo, crystals, countdowns, counters, cannons and colour takers.

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "board/EffectBoardSupport.h"
#include "board/nodes/NodeBubbleBlackHole.h"
#include "board/nodes/NodeBubbleCannon.h"
#include "board/nodes/NodeBubbleCounter.h"
#include "board/nodes/NodeBubbleCrackable.h"
#include "board/nodes/NodeBubbleKind10.h"
#include "board/nodes/NodeBubbleKind26.h"
#include "board/nodes/NodeBubbleKind3.h"
#include "board/nodes/NodeBubbleKind30.h"
#include "board/nodes/NodeBubbleKind32.h"
#include "board/nodes/NodeBubbleKind33.h"
#include "board/nodes/NodeBubbleKind34.h"
#include "board/nodes/NodeBubbleKind39.h"
#include "board/nodes/NodeBubbleKind40.h"
#include "board/nodes/NodeBubbleKind42.h"
#include "board/nodes/NodeBubbleKind51.h"
#include "board/nodes/NodeBubbleManEater.h"
#include "engine/base/RefPtr.h"
#include "level_flow/LayerBubbleHud.h"

namespace {

// The shot lands in (3,4), below the bubbles; the reacting cell stands to its right.
const PlateIdx kLanding{3, 4};
const PlateIdx kRight{4, 4};

class LandingReactions : public board_test::EffectsBoard {
protected:
    // The shot in its cell, as a plain landing puts it there, and the reaction to it.
    int land(int colour = 1, bool real = true)
    {
        shot = plain(kLanding, colour);
        board->clearMarks();
        return board->touchNeighbours(shot, kLanding, real);
    }
    NodeBubble* shot = nullptr;
};

TEST_F(LandingReactions, EachKindAnswersTheLandingWithItsResult)
{
    struct Case {
        const char* name;
        std::function<NodeBubble*()> make;
        int result;
        bool marked;
    };
    const Case cases[] = {
        {"a bomb goes off", [] { return NodeBubbleKind3::create(); }, 1, true},
        {"a bomb in ice is out of reach", [] {
             NodeBubble* bomb = NodeBubbleKind3::create();
             bomb->setLayer(BubbleLayer::Ice, true);
             return bomb;
         }, 0, false},
        {"a burst trigger pops the shot's group whatever its size", [] { return NodeBubbleKind26::create(); }, -2, true},
        {"a thorn that is switched off does nothing", [] { return NodeBubbleKind32::create(); }, 0, false},
        {"a switched-on thorn bursts the shot", [] {
             auto* thorn = NodeBubbleKind32::create();
             thorn->switchedOn = true;
             return thorn;
         }, -1, false},
        {"a fan bursts the shot", [] { return NodeBubbleKind42::create(); }, -1, false},
        {"a meter bubble pops and bursts the shot", [] { return NodeBubbleKind51::create(); }, -1, true},
        {"a goal bubble pops with the shot", [] { return NodeBubbleKind10::create(); }, 1, true},
        {"glass goes with its cluster", [] { return NodeBubbleKind40::create(); }, 1, true},
        {"a plain bubble does nothing", [] { return NodeBubbleColored::create(2); }, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        put(kRight, test.make());
        EXPECT_EQ(land(), test.result);
        EXPECT_EQ(delayOf(kRight) >= 0.0f, test.marked);
    }
}

TEST_F(LandingReactions, AGuardLetsALandingThroughAlongItsAxisOnly)
{
    NodeBubble* along = put(kRight, NodeBubbleKind3::create());
    along->guardAngle = 0;
    board->syncCell(kRight);
    EXPECT_EQ(land(), 1);
    // The cell above the landing sees it land below: not along an axis of 0 degrees.
    empty(kRight);
    NodeBubble* above = put({3, 3}, NodeBubbleKind3::create());
    above->guardAngle = 0;
    board->syncCell({3, 3});
    EXPECT_EQ(land(), 0);
    EXPECT_LT(delayOf({3, 3}), 0.0f);
}

TEST_F(LandingReactions, ABlackHoleSwallowsTheShotAndPopsWhenItIsFull)
{
    auto* hole = put(kRight, NodeBubbleBlackHole::create());
    EXPECT_EQ(land(), -3);
    EXPECT_EQ(kindAt(kLanding), BubbleEmpty) << "the shot went into the hole";
    EXPECT_LT(delayOf(kRight), 0.0f) << "it still has room";
    hole->swallowsLeft = 1;
    EXPECT_EQ(land(), -3);
    EXPECT_FLOAT_EQ(delayOf(kRight), 0.8f);
    EXPECT_EQ(board->field.at(kRight).markType, 2);
}

TEST_F(LandingReactions, AManEaterAbsorbsTheShotAndBurstsLikeAFireBallWhenFull)
{
    auto* eater = put(kRight, NodeBubbleManEater::create());
    EXPECT_EQ(land(1, false), -4) << "the preview";
    EXPECT_EQ(eater->eatenCount, 0);
    EXPECT_EQ(land(), -4);
    EXPECT_EQ(eater->eatenCount, 1);
    EXPECT_EQ(kindAt(kLanding), BubbleEmpty);
    eater->eatenCount = 2;
    EXPECT_EQ(land(), 1);
    EXPECT_FLOAT_EQ(delayOf(kRight), 0.5f);
    EXPECT_NEAR(delayOf({4, 3}), 0.5f + 1.0f / 3.0f, 1e-4f);
}

TEST_F(LandingReactions, DirtGoesAtTheFirstLandingBesideItButNotInThePreview)
{
    NodeBubble* dirty = plain(kRight, 2);
    dirty->dirt = true;
    board->syncCell(kRight);
    land(1, false);
    EXPECT_TRUE(dirty->dirt);
    land();
    EXPECT_FALSE(dirty->dirt);
}

TEST_F(LandingReactions, BambooCracksTwiceAndBreaksWithItsLineOnTheThirdHit)
{
    // A row bamboo of three fresh segments beside the landing (4,4), (5,4), (6,4).
    std::vector<NodeBubbleCrackable*> segments;
    for (int column = 4; column <= 6; ++column) {
        auto* segment = put({column, 4}, NodeBubbleCrackable::create());
        segment->angle = 0;
        segment->crackStage = 0;
        board->syncCell({column, 4});
        segments.push_back(segment);
    }
    EXPECT_EQ(land(), 0);
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "postfix/tf_tem_breathe.ogg"), 1);
    for (NodeBubbleCrackable* segment : segments) {
        EXPECT_EQ(segment->crackStage, 1) << "the line cracks with the segment hit";
    }
    land();
    EXPECT_EQ(land(), 1);
    for (int column = 4; column <= 6; ++column) {
        EXPECT_EQ(delayOf({column, 4}), 0.0f) << column;
    }
}

TEST_F(LandingReactions, ACrystalHitByItsColourTurnsTheCellsAroundItToGlassRingByRing)
{
    auto* other = put(kRight, NodeBubbleKind39::create(2));
    EXPECT_EQ(land(1), 0) << "another colour only recolours it";
    EXPECT_NE(other->color, 2);
    EXPECT_LT(delayOf(kRight), 0.0f);
    auto* crystal = put(kRight, NodeBubbleKind39::create(1));
    ASSERT_NE(crystal, nullptr);
    EXPECT_EQ(land(1), 1);
    EXPECT_EQ(delayOf(kLanding), 0.0f) << "the shot pops with it";
    EXPECT_EQ(delayOf(kRight), 0.0f);
    board->clearMarks();
    // Ring 0 (the crystal) after 1/3 s, ring 1 (its neighbour (4,3)) after 1/2 s, ring 2 ((5,3),
    // 1.73 cell pitches away) after 2/3 s.
    step(19);
    EXPECT_NE(kindAt(kRight), BubbleKind40);
    step(2);
    EXPECT_EQ(kindAt(kRight), BubbleKind40);
    EXPECT_NE(kindAt({4, 3}), BubbleKind40);
    step(10);
    EXPECT_EQ(kindAt({4, 3}), BubbleKind40);
    EXPECT_NE(kindAt({5, 3}), BubbleKind40);
    step(10);
    EXPECT_EQ(kindAt({5, 3}), BubbleKind40);
}

TEST_F(LandingReactions, ACountdownRunsOutIntoAnEmptyCellAndTheFieldDrops)
{
    auto* countdown = put({3, 3}, NodeBubbleKind33::create());
    countdown->count = 2;
    // The board's count makes a countdown near the bottom active: each tick counts from then on.
    board->countBoardColors();
    EXPECT_FALSE(board->tickCountdownBubbles());
    EXPECT_EQ(countdown->count, 1);
    EXPECT_TRUE(board->tickCountdownBubbles());
    EXPECT_EQ(kindAt({3, 3}), BubbleEmpty);
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "postfix/tf_ins_sick.ogg"), sounds.end());
}

TEST_F(LandingReactions, ARimHoldsItsCountdownStillUntilItIsStruck)
{
    auto* countdown = put({3, 3}, NodeBubbleKind33::create());
    countdown->count = 2;
    countdown->rimState = NodeBubble::kRimStanding;
    countdown->refresh();
    board->countBoardColors();
    EXPECT_FALSE(board->tickCountdownBubbles());
    EXPECT_EQ(countdown->count, 2);
    EXPECT_TRUE(takeSounds().empty()) << "nothing counted";
    countdown->rimState = NodeBubble::kRimStruck;
    EXPECT_FALSE(board->tickCountdownBubbles());
    EXPECT_EQ(countdown->count, 1);
}

TEST_F(LandingReactions, ACounterShowsNoughtAfterItsLastCountAndTurnsPlainTheShotAfter)
{
    // Held here: the counter's node goes from the field when it turns plain.
    const engine::RefPtr<NodeBubbleCounter> counter(put({3, 3}, NodeBubbleCounter::create()));
    counter->count = 1;
    board->countBoardColors();
    EXPECT_FALSE(board->countDownCounterBubbles());
    EXPECT_EQ(counter->count, 0);
    EXPECT_TRUE(board->countDownCounterBubbles());
    EXPECT_EQ(kindAt({3, 3}), BubbleColored);
    EXPECT_FALSE(board->nodeAt({3, 3})->isVisible());
    step(30);
    EXPECT_TRUE(board->nodeAt({3, 3})->isVisible());
    EXPECT_EQ(counter->getParent(), nullptr);
}

TEST_F(LandingReactions, ACannonFiresItsOneColourIntoAFreeCellEveryFewTurns)
{
    auto* cannon = put({3, 3}, NodeBubbleCannon::create(2));
    board->countBoardColors();
    EXPECT_FALSE(board->fireCannons());
    EXPECT_TRUE(board->fireCannons());
    const int colour = cannon->shotColor;
    EXPECT_NE(colour, 0);
    int fired = 0;
    for (const PlateIdx& cell : {PlateIdx{3, 4}, PlateIdx{4, 4}}) {
        const NodeBubble* node = board->nodeAt(cell);
        if (node->type == BubbleColored) {
            EXPECT_EQ(node->color, colour);
            ++fired;
        }
    }
    EXPECT_EQ(fired, 1);
}

TEST_F(LandingReactions, ACannonWithNoRoomAroundItDoesNotCountTheTurn)
{
    // A cannon in the top row of a full field: no empty cell within four cells.
    auto* cannon = put({3, 0}, NodeBubbleCannon::create(1));
    for (int column = 0; column < 11; ++column) {
        plain({column, 4}, 1);
    }
    board->countBoardColors();
    EXPECT_FALSE(board->fireCannon(cannon));
    EXPECT_EQ(cannon->turnCount, 0);
}

// A field in use down to its last row: the cannons' eight rows from the row below the last one in
// use count that row, which lies beyond the grid, and reach seven rows up only.
class CannonWindow : public board_test::EffectsBoard {
protected:
    std::string level() const override
    {
        std::string rows;
        for (int row = 0; row < 10; ++row) {
            rows += row % 2 == 0 ? "1 1 1 1 1 1 1 1 1 1 1\n" : "2 2 2 2 2 2 2 2 2 2 0\n";
        }
        return "MODE 0\nSIZE 11/10\nLIMIT 0/20\nRANDOMCOLOR 1/1/0/0/0/0\n" + rows;
    }
};

TEST_F(CannonWindow, CannonsCountFromTheRowBelowTheLastInUseEvenBeyondTheGrid)
{
    // The start added empty rows below the level's: they are filled too.
    for (int row = 10; row < board->rowCount; ++row) {
        for (int column = 0; column < (row % 2 == 0 ? 11 : 10); ++column) {
            plain({column, row}, 1 + row % 2);
        }
    }
    board->countBoardColors();
    ASSERT_EQ(board->usedRows, board->rowCount);
    const int rows = board->rowCount;
    struct Case {
        const char* where;
        int row;
        int turns;
    };
    for (const Case& c : {Case{"seven rows up", rows - 7, 1}, Case{"eight rows up", rows - 8, 0}}) {
        SCOPED_TRACE(c.where);
        auto* cannon = put({4, c.row}, NodeBubbleCannon::create(3));
        empty({5, c.row});
        board->countBoardColors();
        board->fireCannons();
        EXPECT_EQ(cannon->turnCount, c.turns);
        plain({4, c.row}, 1);
        plain({5, c.row}, 1);
    }
}

TEST_F(LandingReactions, AColourTakerBesideTheShotTakesItsColourAndMatchesWithIt)
{
    // The shot, a colour taker and a 1: three in a row once the taker is 1.
    put(kRight, NodeBubbleKind34::create(2));
    plain({5, 4}, 1);
    land(1);
    board->clearMarks();
    std::srand(3);
    const bool drawnColour = std::rand() % 100 > 89;
    std::srand(3);
    const bool matched = board->recolourTouchBubbles(kLanding, 1);
    ASSERT_FALSE(drawnColour) << "a seed where the taker takes the shot's colour";
    EXPECT_EQ(board->nodeAt(kRight)->matchColor(), 1);
    EXPECT_TRUE(matched);
    EXPECT_GE(delayOf(kRight), 0.0f);
    EXPECT_GE(delayOf({5, 4}), 0.0f);
}

// A shot that pops nothing of its colour is a miss, whatever its landing sets off: the turn ends
// once (the cloud at the top switches once), the combo goes back to 0 and no coin is paid.
TEST_F(LandingReactions, AMissThatStillPopsEndsTheTurnOnceAndPaysNoCombo)
{
    struct Case {
        const char* name;
        std::function<NodeBubble*()> make;
    };
    const Case cases[] = {
        {"a fan bursts the shot", [] { return NodeBubbleKind42::create(); }},
        {"a black hole swallows the shot", [] { return NodeBubbleBlackHole::create(); }},
        {"a man-eater absorbs the shot", [] { return NodeBubbleManEater::create(); }},
        // Last: the trigger's pop leaves the level out of shots.
        {"a burst trigger pops the shot's group of one", [] { return NodeBubbleKind26::create(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        put(kRight, test.make());
        auto* cloud = put({10, 0}, NodeBubbleKind30::create(72));
        ASSERT_TRUE(cloud->on);
        empty(kLanding);
        board->countBoardColors();
        NodeBubble* ball = board->shooterQueue.at(0);
        ball->color = 3;
        ball->refresh();
        board->comboCount = 2;
        LayerBubbleHud::coinsCount = 0;
        takeSounds();
        shoot(board->cellPosition(kLanding) - LayerBubbleBoard::bottomBubblePoses[0]);
        ASSERT_EQ(board->landingCell, kLanding);
        step(2);
        ASSERT_GE(engine::test::stepUntil([this] { return !board->touchBlocker->isEnabled(); }, 600), 0);
        // Long enough for a second end of the turn to come by.
        step(120);
        const std::vector<std::string> sounds = takeSounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "postfix/tf_car_dbms.ogg"), 1) << "one turn end";
        EXPECT_FALSE(cloud->on);
        EXPECT_EQ(board->comboCount, 0);
        EXPECT_EQ(LayerBubbleHud::coinsCount, 0);
    }
}

} // namespace
