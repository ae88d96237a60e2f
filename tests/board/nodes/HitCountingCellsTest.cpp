// The crackable bamboo and the element core with its surround: stages, looks and markers.

#include "board/BoardTestSupport.h"
#include "board/nodes/CellStrings.h"
#include "board/nodes/NodeBubbleCoreSurround.h"
#include "board/nodes/NodeBubbleCrackable.h"
#include "board/nodes/NodeSalesgirlRpcKill.h"

namespace {

// Drives cells that change by stages through their hits and checks the answer, the stage or hit
// counter and the look after each one. The bamboo cells are made from field codes, which set their
// starting stage and rotation; cracking one returns whether it is broken and plays the matching
// stretch of its timeline. Its crack effect needs a board and is looked for on the board's
// underLayer. The core picks its skin from its colour and its mirror from the hits left, and it
// marks a pending removal with its own frame instead of the base cell's marker.
class HitCounting : public board_test::BoardTest {
protected:
    NodeBubbleCrackable* bamboo(int typeId)
    {
        // The cast is unchecked, so typeId has to be a code for which the factory makes a
        // crackable cell.
        return place(static_cast<NodeBubbleCrackable*>(NodeBubble::createFromFields(typeId, 0, 0, -1, -1, 0, 0)));
    }
};

TEST_F(HitCounting, BambooBreaksOnItsThirdCrack)
{
    // This code starts at stage 2, so one crack brings it to 3, the stage at which it counts as
    // broken.
    NodeBubbleCrackable* cracked = bamboo(137);
    EXPECT_TRUE(cracked->crack()) << "stage 2 breaks on the first crack";

    NodeBubbleCrackable* fresh = bamboo(139);
    // From stage 0 the first crack plays frames 0 to 30 and the second 30 to 60; the third reaches
    // stage 3 and answers true.
    EXPECT_FALSE(fresh->crack());
    EXPECT_EQ(fresh->mainTimeline->getStartFrame(), 0);
    EXPECT_EQ(fresh->mainTimeline->getEndFrame(), 30);
    EXPECT_FALSE(fresh->crack());
    EXPECT_EQ(fresh->mainTimeline->getStartFrame(), 30);
    EXPECT_EQ(fresh->mainTimeline->getEndFrame(), 60);
    EXPECT_TRUE(fresh->crack());
    EXPECT_TRUE(fresh->crack()) << "a broken segment stays broken";
    // The stage goes on counting after the break: four cracks from 0 give 4.
    EXPECT_EQ(fresh->crackStage, 4);

    NodeBubbleCrackable* odd = bamboo(139);
    // A stage below 0 still rises by one for each crack and does not count as broken.
    odd->crackStage = -2;
    EXPECT_FALSE(odd->crack());
    EXPECT_EQ(odd->crackStage, -1);
}

TEST_F(HitCounting, BambooRefreshStandsOnItsStage)
{
    NodeBubbleCrackable* segment = bamboo(144);
    // Each stage stands 30 frames further on, so stage 1 rests at frame 30. Stage 5 would be 150
    // but is held at the last look, frame 60.
    segment->crackStage = 1;
    segment->refresh();
    step(5);
    EXPECT_EQ(segment->mainTimeline->getCurrentFrame(), 30) << "shown without animating";
    EXPECT_FLOAT_EQ(segment->content->getRotation(), 60.0f);
    segment->crackStage = 5;
    segment->refresh();
    EXPECT_EQ(segment->mainTimeline->getCurrentFrame(), 60);
    segment->crackStage = -1;
    segment->refresh();
    EXPECT_EQ(segment->mainTimeline->getCurrentFrame(), 60) << "a stage below 0 leaves the look";
}

TEST_F(HitCounting, BambooWithoutABoardHasNoCrackEffect)
{
    // The effect lives on the board, so without one both effect pointers stay null, and refreshing
    // and cracking have to work regardless.
    ASSERT_EQ(LayerBubbleBoard::instance, nullptr);
    NodeBubbleCrackable* segment = bamboo(139);
    EXPECT_EQ(segment->effectNode, nullptr);
    EXPECT_EQ(segment->effectTimeline, nullptr);
    segment->refresh();
    EXPECT_FALSE(segment->crack());
    step(2);
}

TEST_F(HitCounting, BambooEffectLiesUnderTheCellsAndFollows)
{
    LayerBubbleBoard* board = board_test::BareBoard::create();
    scene->addChild(board);
    // Set before the cell is made, since the effect node takes over the board's scale.
    board->bubbleScale = 0.75f;
    NodeBubbleCrackable* segment = static_cast<NodeBubbleCrackable*>(NodeBubble::createFromFields(138, 0, 0, -1, -1, 0, 0));
    board->cellLayer->addChild(segment);
    ASSERT_NE(segment->effectNode, nullptr);
    EXPECT_EQ(segment->effectNode->getParent(), board->underLayer);
    EXPECT_FLOAT_EQ(segment->effectNode->getScale(), 0.75f);
    segment->refresh();
    EXPECT_FLOAT_EQ(segment->effectNode->getRotation(), -60.0f);
    // The effect is not a child of the cell, so it does not move along by itself; its position is
    // brought up to date in the next step.
    segment->setPosition(90.0f, 40.0f);
    step(1);
    EXPECT_EQ(segment->effectNode->getPosition(), engine::Vec2(90.0f, 40.0f));
    EXPECT_FALSE(segment->crack());
    EXPECT_EQ(segment->effectTimeline->getEndFrame(), 30);
}

TEST_F(HitCounting, CoreSkinFollowsItsColourOnlyWithTheCharacter)
{
    NodeSalesgirlRpcKill* core = place(NodeSalesgirlRpcKill::create(ColorGreen));
    EXPECT_EQ(core->hitsLeft, 3);
    EXPECT_EQ(core->matchColor(), ColorGreen);
    EXPECT_EQ(core->elementEffect->getSkinName(), "UnActive") << "no character in the holder";
    EXPECT_EQ(core->mirrorEffect->getCurrentAnimationName(), "Wait1");

    // A child with this name in the holder is what counts as the character. Only then does the
    // skin follow the colour, here green as "3".
    core->holderNode->addChild(engine::Node::create(), 0, CellStrings::entry(2990));
    core->refresh();
    EXPECT_EQ(core->elementEffect->getSkinName(), "3");
    EXPECT_EQ(core->elementEffect->getCurrentAnimationName(), "Wait");

    // A colour without a skin falls back to the inactive one, even with the character present.
    core->color = 9;
    core->refresh();
    EXPECT_EQ(core->elementEffect->getSkinName(), "UnActive");

    // The mirror's number rises as the hits run out: three left shows "Wait1" and one left shows
    // "Wait3".
    core->hitsLeft = 1;
    core->refresh();
    EXPECT_EQ(core->mirrorEffect->getCurrentAnimationName(), "Wait3");
    core->hitsLeft = 0;
    core->refresh();
    EXPECT_EQ(core->mirrorEffect->getCurrentAnimationName(), "Wait3") << "keeps the mirror it last had";
}

TEST_F(HitCounting, MarkedCoreAndSurroundShowNoBaseMarker)
{
    NodeSalesgirlRpcKill* core = place(NodeSalesgirlRpcKill::create(ColorRed));
    NodeBubbleCoreSurround* surround = place(NodeBubbleCoreSurround::create(ColorRed));
    const std::string& markerName = CellStrings::entry(444);
    EXPECT_FALSE(core->frameSprite->isVisible());
    EXPECT_EQ(core->frameSprite->getResourceName(), "nearly/active/forward_only/diff_call.png");

    // A removeDelay above 0 marks a cell for removal; both cells need a refresh before it shows.
    core->removeDelay = 0.2f;
    surround->removeDelay = 0.2f;
    core->refresh();
    surround->refresh();
    EXPECT_TRUE(core->frameSprite->isVisible());
    for (NodeBubble* cell : {static_cast<NodeBubble*>(core), static_cast<NodeBubble*>(surround)}) {
        engine::Node* marker = cell->content->getChildByName(markerName);
        // The base marker may be missing altogether or present but hidden; either is accepted.
        EXPECT_TRUE(marker == nullptr || !marker->isVisible()) << cell->type;
    }
    // A negative delay takes the mark away again, and rebuildLook() must hide the frame just as
    // refresh() would.
    core->removeDelay = -1.0f;
    core->rebuildLook();
    EXPECT_FALSE(core->frameSprite->isVisible());

    EXPECT_EQ(surround->matchColor(), ColorRed);
    EXPECT_EQ(NodeBubble::createFromFields(203, 0, 7, -1, -1, 0, 0)->color, 0) << "data values above 6 give no colour";
}

} // namespace
