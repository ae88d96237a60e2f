// What the cells use of the play layer: where cells live, the random pool, the colour picks
// and the one-shot layout effects.

#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/LayerBubbleBoard.h"

namespace {

using BoardServices = board_test::BoardTest;

TEST_F(BoardServices, OneBoardIsTheInstanceWhileItLives)
{
    LayerBubbleBoard* board = board_test::BareBoard::create();
    scene->addChild(board);
    EXPECT_EQ(LayerBubbleBoard::instance, board);
    ASSERT_NE(board->cellLayer, nullptr);
    ASSERT_NE(board->underLayer, nullptr);
    EXPECT_EQ(board->cellLayer->getParent(), board);
    EXPECT_EQ(board->underLayer->getParent(), board->cellLayer);
    EXPECT_EQ(board->underLayer->getLocalZOrder(), -100);
    EXPECT_EQ(board->underLayer->getChildrenCount(), 0u);
    // The roots the board gives the cells go with it.
    engine::Node* top = engine::Node::create();
    board->cellLayer->addChild(top);
    NodeBubble::nodeTopRoot = top;
    NodeBubble::nodeBottomRoot = board->underLayer;
    board->removeFromParent();
    step(1);
    EXPECT_EQ(LayerBubbleBoard::instance, nullptr);
    EXPECT_EQ(NodeBubble::nodeTopRoot, nullptr);
    EXPECT_EQ(NodeBubble::nodeBottomRoot, nullptr);
}

TEST_F(BoardServices, RandomPoolGivesItsLastNumberFirst)
{
    LayerBubbleBoard::rands = {5, 9, 12};
    EXPECT_EQ(LayerBubbleBoard::randomPoolIndex(), 12);
    EXPECT_EQ(LayerBubbleBoard::randomPoolIndex(), 9);
    EXPECT_EQ(LayerBubbleBoard::randomPoolIndex(), 5);
    EXPECT_TRUE(LayerBubbleBoard::rands.empty());
    // Empty: the C generator, reseeded from the time of day.
    EXPECT_GE(LayerBubbleBoard::randomPoolIndex(), 0);
}

TEST_F(BoardServices, RandomColourComesFromTheLevelsPool)
{
    LevelData::randomColors = {ColorRed, ColorGreen, ColorPink};
    LayerBubbleBoard::rands = {4, 2};
    EXPECT_EQ(LayerBubbleBoard::randomColor(), ColorPink);
    EXPECT_EQ(LayerBubbleBoard::randomColor(), ColorGreen);
    LevelData::randomColors.clear();
    EXPECT_EQ(LayerBubbleBoard::randomColor(), ColorRed);
}

TEST_F(BoardServices, HelpChanceByLevelAndAttempt)
{
    struct Case {
        int level;
        int playTimes;
        int chance;
    };
    for (const Case& c : {Case{50, 1, 80}, Case{150, 3, 66}, Case{1500, 1, 20}, Case{99, 2, 70}, Case{100, 1, 60},
                          Case{250, 2, 41}, Case{300, 4, 39}, Case{1, 0, 99}}) {
        EXPECT_EQ(LayerBubbleBoard::helpChance(c.level, c.playTimes), c.chance) << c.level << "/" << c.playTimes;
    }
}

TEST_F(BoardServices, ShooterColourTakesTheFixedOrderThenHelpThenChance)
{
    LayerBubbleBoard* board = board_test::BareBoard::create();
    scene->addChild(board);
    LevelData::setCurrentLevel(50); // help chance 80
    LevelData::randomColors = {ColorBlue};
    LevelData::orderColors = {ColorYellow, ColorRed};
    EXPECT_EQ(board->pickBottomBubbleColor(), ColorYellow);
    EXPECT_EQ(board->pickBottomBubbleColor(), ColorRed);
    EXPECT_TRUE(LevelData::orderColors.empty());

    board->usefulColors = {ColorGreen, ColorPurple};
    // Draws from the back: help 79 < 80, then 49 (not > 49) takes the first useful colour.
    LayerBubbleBoard::rands = {49, 79};
    EXPECT_EQ(board->pickBottomBubbleColor(), ColorGreen);
    // Help, then 50 picks among the useful colours by the next draw.
    LayerBubbleBoard::rands = {1, 50, 0};
    EXPECT_EQ(board->pickBottomBubbleColor(), ColorPurple);
    // No help (80 is not below 80): the level's random colour.
    LayerBubbleBoard::rands = {0, 80};
    EXPECT_EQ(board->pickBottomBubbleColor(), ColorBlue);
    // Help without useful colours: the random colour as well.
    board->usefulColors.clear();
    LayerBubbleBoard::rands = {0, 10};
    EXPECT_EQ(board->pickBottomBubbleColor(), ColorBlue);
}

TEST_F(BoardServices, LayoutEffectPlaysItsFramesAndGoes)
{
    engine::Node* parent = addNode();
    engine::Node* effect = LayerBubbleBoard::playCsbEffect(parent, "nearly/real_melon.csb", 30, 12, 34);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), parent);
    EXPECT_EQ(effect->getPosition(), engine::Vec2(12, 34));
    EXPECT_EQ(effect->getName(), "real_melon");
    step(29);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    step(2);
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    // A missing layout still gives a node that goes; no parent gives nothing.
    EXPECT_NE(LayerBubbleBoard::playCsbEffect(parent, "nearly/no_such_effect.csb", 6, 0, 0), nullptr);
    step(7);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(LayerBubbleBoard::playCsbEffect(nullptr, "nearly/real_melon.csb", 6, 0, 0), nullptr);
}

TEST_F(BoardServices, BlueBallArmedFlag)
{
    EXPECT_FALSE(LayerBoosterBar::isBlueBallArmed());
    LayerBoosterBar::boosterIndex = LayerBoosterBar::kBlueBall;
    EXPECT_TRUE(LayerBoosterBar::isBlueBallArmed());
}

} // namespace
