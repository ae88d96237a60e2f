// What the cells use of the play layer: where cells live, the random pool and the one-shot
// layout effects.

#include <cstdlib>
#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/LayerBubbleBoard.h"
#include "engine/base/Clock.h"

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
    // Empty: the C generator, reseeded from the time of day as seconds x 1000 + microseconds in
    // unsigned 32 bits, which wraps (a signed product would overflow).
    engine::Clock::setFixed(4102444800, 999999);
    const unsigned int seed = static_cast<unsigned int>(4102444800LL) * 1000u + 999999u;
    std::srand(seed);
    const int expected = std::rand();
    EXPECT_EQ(LayerBubbleBoard::randomPoolIndex(), expected);
    engine::Clock::useSystemClock();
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

} // namespace
