// Cells that change once a turn and what a pop changes around it, on the play layer's nodes:
// vines, the ice frog, sprouts and hatchlings with the match after a colour change, paint and
// crowns.

#include "board/EffectBoardSupport.h"
#include "board/nodes/NodeBubbleKind11.h"
#include "board/nodes/NodeBubbleKind22.h"
#include "board/nodes/NodeBubbleKind35.h"
#include "board/nodes/NodeBubbleKind53.h"
#include "board/nodes/NodeBubbleSkull.h"
#include "level_flow/LayerBoosterBar.h"

namespace {

class SpreadingCells : public board_test::EffectsBoard {
protected:
    void SetUp() override
    {
        EffectsBoard::SetUp();
        // Every random colour of these tests is 3.
        LevelData::randomColors = {ColorGreen};
    }
    NodeBubbleKind35* vine(const PlateIdx& cell) { return put(cell, NodeBubbleKind35::create()); }
};

TEST_F(SpreadingCells, AVineRaisesALockedNeighbourBeforeItLocksAFreeOne)
{
    vine({3, 1});
    NodeBubble* locked = board->nodeAt({4, 1});
    locked->setLockState(1);
    board->syncCell({4, 1});
    board->checkSpreadingBubbles();
    EXPECT_EQ(locked->lockState, 2);
    int newlyLocked = 0;
    for (NodeBubble* next : board->neighbourNodes({3, 1})) {
        newlyLocked += next != locked && next->lockState > 0 ? 1 : 0;
    }
    EXPECT_EQ(newlyLocked, 0);
}

TEST_F(SpreadingCells, AVineWithNothingToLockDiesUnlessAnEarlierVineLockedThisTurn)
{
    // The vine of row 0 has only empty cells around it.
    auto* high = vine({8, 0});
    for (const PlateIdx& cell : {PlateIdx{7, 0}, PlateIdx{9, 0}, PlateIdx{7, 1}, PlateIdx{8, 1}}) {
        empty(cell);
    }
    // The vine of row 3 is visited first and locks one of its neighbours.
    auto* low = vine({2, 3});
    board->checkSpreadingBubbles();
    EXPECT_TRUE(low->isLive());
    EXPECT_TRUE(high->isLive());
    // Without a free neighbour for either, both die.
    for (const PlateIdx& cell : {PlateIdx{1, 3}, PlateIdx{3, 3}, PlateIdx{2, 2}, PlateIdx{3, 2}}) {
        empty(cell);
    }
    high->setLive(true);
    board->checkSpreadingBubbles();
    EXPECT_FALSE(low->isLive());
    EXPECT_FALSE(high->isLive());
}

TEST_F(SpreadingCells, TheIceFrogJumpsToANeighbourAndLeavesIceBehind)
{
    NodeBubble* source = board->nodeAt({3, 1});
    source->setLayer(BubbleLayer::SnowMonster, true);
    source->refresh();
    board->syncCell({3, 1});
    board->checkSpreadingBubbles();
    EXPECT_TRUE(source->hasLayer(BubbleLayer::SnowMonster)) << "it has not left yet";
    step(24);
    EXPECT_FALSE(source->hasLayer(BubbleLayer::SnowMonster));
    EXPECT_TRUE(source->hasLayer(BubbleLayer::Ice));
    int frogs = 0;
    for (NodeBubble* next : board->neighbourNodes({3, 1})) {
        frogs += next->hasLayer(BubbleLayer::SnowMonster) ? 1 : 0;
    }
    EXPECT_EQ(frogs, 1);
    EXPECT_TRUE(board->field.at(PlateIdx{3, 1}).has(BoardCell::NeighbourCover));
}

TEST_F(SpreadingCells, SproutsTakeAPoppedColourAndAreMatchedAgainHatchlingsAreNot)
{
    // A popped bubble of colour 9 (a crown) at (3,1): sprouts around it take a random colour.
    NodeBubble* popped = plain({3, 1}, 9);
    popped->column = 3;
    popped->row = 1;
    for (const PlateIdx& cell : {PlateIdx{2, 1}, PlateIdx{4, 1}, PlateIdx{3, 0}}) {
        put(cell, NodeBubbleKind11::create());
    }
    auto* hatchling = put({3, 2}, NodeBubbleKind22::create());
    board->changedCells.clear();
    // The random colour comes from a pool the test sets.
    LayerBubbleBoard::rands.assign(16, 0);
    const int colour = board->randomColor();
    LayerBubbleBoard::rands.assign(16, 0);
    board->changeNeighbourColors(popped);
    EXPECT_EQ(board->changedCells.size(), 3u);
    for (const PlateIdx& cell : {PlateIdx{2, 1}, PlateIdx{4, 1}, PlateIdx{3, 0}}) {
        EXPECT_EQ(kindAt(cell), BubbleColored);
        EXPECT_EQ(board->nodeAt(cell)->color, colour);
    }
    // The hatchling takes the random colour too and becomes a plain bubble, without a match.
    EXPECT_EQ(hatchling->type, BubbleColored);
    EXPECT_EQ(hatchling->color, colour);
    // The popped bubble is gone; two sprouts and the hatchling, all 3 now, make a group of three.
    empty({3, 1});
    board->clearMarks();
    EXPECT_TRUE(board->matchAfterColorChange());
    EXPECT_TRUE(board->changedCells.empty());
    EXPECT_EQ(kindAt({2, 1}), BubbleEmpty);
}

TEST_F(SpreadingCells, PaintLeavesTheBossAndSkullKindsAndReplacesTwoColourBubbles)
{
    put({2, 1}, NodeBubbleKind53::create());
    put({4, 1}, NodeBubbleSkull::create());
    NodeBubble* twoColour = plain({3, 0}, 1);
    twoColour->asColored()->secondColor = 2;
    board->syncCell({3, 0});
    NodeBubble* single = board->nodeAt({3, 2});
    empty({3, 1});
    // The paint's one colour comes from a pool the test sets.
    LayerBubbleBoard::rands.assign(16, 0);
    const int colour = board->randomColor();
    LayerBubbleBoard::rands.assign(16, 0);
    board->paintAround({3, 1});
    step(31);
    EXPECT_EQ(kindAt({2, 1}), BubbleKind53);
    EXPECT_EQ(kindAt({4, 1}), BubbleSkull);
    EXPECT_NE(board->nodeAt({3, 0}), twoColour) << "replaced by a new plain bubble";
    EXPECT_EQ(board->nodeAt({3, 0})->color, colour);
    EXPECT_EQ(board->nodeAt({3, 2}), single) << "recoloured in place";
    EXPECT_EQ(single->color, colour);
}

TEST_F(SpreadingCells, CrownsShowTheLoadedColourAndNineWhileABoosterIsArmed)
{
    NodeBubble* crowned = board->nodeAt({3, 3});
    crowned->setLayer(BubbleLayer::Crown, true);
    crowned->refresh();
    board->countBoardColors();
    LayerBoosterBar::boosterIndex = LayerBoosterBar::kRainbowBall;
    board->checkCrownChange(board->visibleRowLimit + 2);
    EXPECT_EQ(crowned->color, 9);
    LayerBoosterBar::boosterIndex = LayerBoosterBar::kNoBooster;
    board->checkCrownChange(board->visibleRowLimit + 2);
    EXPECT_EQ(crowned->color, board->loadedBallColor());
}

} // namespace
