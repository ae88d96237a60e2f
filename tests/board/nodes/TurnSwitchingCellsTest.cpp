// The cells that switch at every turn's end: cloud (30), needle (12), hanging cell (19),
// switch (32) and vine cell (35).

#include <string>

#include "board/BoardTestSupport.h"
#include "board/nodes/NodeBubbleKind12.h"
#include "board/nodes/NodeBubbleKind19.h"
#include "board/nodes/NodeBubbleKind30.h"
#include "board/nodes/NodeBubbleKind32.h"
#include "board/nodes/NodeBubbleKind35.h"
#include "common/StringTable.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"

namespace {

using TurnCells = board_test::BoardTest;

// The code fixes both the starting state and the variant, and the variant selects the animation
// names used later.
TEST_F(TurnCells, CloudStateAndVariantByCode)
{
    struct Case {
        int code;
        bool on;
        int variant;
        const char* loop;
    };
    // 72 and 73 are the on and off forms of variant 3, 76 and 77 those of variant 2. Code 50
    // matches neither: it starts off with variant 0 and falls back to the loop of variant 3.
    for (const Case& c : {Case{72, true, 3, "circulate3"}, Case{73, false, 3, "circulate3"},
                          Case{76, true, 2, "circulate2"}, Case{77, false, 2, "circulate2"},
                          Case{50, false, 0, "circulate3"}}) {
        NodeBubbleKind30* cell = place(NodeBubbleKind30::create(c.code));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->type, BubbleKind30);
        EXPECT_EQ(cell->on, c.on) << c.code;
        EXPECT_EQ(cell->variant, c.variant) << c.code;
        ASSERT_TRUE(cell->mainTimeline);
        EXPECT_TRUE(cell->mainTimeline->isLoop());
        EXPECT_EQ(cell->mainTimeline->getEndFrame(), 300);
        EXPECT_EQ(cell->content->getChildrenCount(), 1u) << "the placeholder look went";
        engine::Node* layer = addNode();
        // The cloud does not exist until this call, which puts it into the layer passed in and not
        // into the cell's content.
        cell->checkNeighbour(layer);
        ASSERT_TRUE(cell->cloud);
        EXPECT_EQ(cell->cloud->getCurrentAnimationName(), c.loop);
        // An off cloud is hidden but already has its loop set.
        EXPECT_EQ(cell->cloud->isVisible(), c.on);
    }
}

TEST_F(TurnCells, CloudChangesWithItsAnimations)
{
    NodeBubbleKind30* cell = place(NodeBubbleKind30::create(77));
    engine::Node* layer = addNode();
    cell->setPosition(10, 20);
    // Called twice on purpose: the second call must find the existing cloud and not add another to
    // the layer.
    cell->checkNeighbour(layer);
    cell->checkNeighbour(layer);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    engine::SkeletonAnimation* cloud = cell->cloud.get();
    // Drops the calls made while the cloud was created, so that the log below holds just those of
    // the change.
    cloud->clearCalls();
    cell->changeState();
    EXPECT_TRUE(cell->on);
    EXPECT_TRUE(cloud->isVisible());
    // Switching on plays the opening once and queues the loop behind it; the suffix 2 comes from
    // the variant of code 77.
    ASSERT_EQ(cloud->getCalls().size(), 2u);
    EXPECT_EQ(cloud->getCalls()[0].name, "start2");
    EXPECT_EQ(cloud->getCalls()[1].name, "circulate2");
    EXPECT_TRUE(cloud->getCalls()[1].loop);
    EXPECT_FLOAT_EQ(cloud->getCalls()[1].delay, 1.26666f);
    cell->changeState();
    EXPECT_FALSE(cell->on);
    EXPECT_EQ(cloud->getCurrentAnimationName(), "end2");
    // The state is off at once, but the cloud stays visible so that its ending can be seen.
    EXPECT_TRUE(cloud->isVisible());

    // The cloud is no child of the cell, so it does not move along by itself; its position catches
    // up on the next frame.
    cell->setPosition(70, 80);
    step(1);
    EXPECT_EQ(cloud->getPosition(), engine::Vec2(70, 80));
    // The cell never shows the removal marker.
    cell->removeDelay = 0.0f;
    cell->refresh();
    if (engine::Node* marker = cell->content->getChildByName(stringTableEntry(444))) {
        EXPECT_FALSE(marker->isVisible());
    }
    // The cloud goes with its cell.
    cell->removeFromParent();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

// The change happens while there is no cloud to animate. The state has to be kept, and the cloud
// made later goes straight to the loop without the opening.
TEST_F(TurnCells, ACloudMadeAfterAChangeShowsTheCurrentState)
{
    NodeBubbleKind30* cell = place(NodeBubbleKind30::create(73));
    cell->changeState();
    EXPECT_TRUE(cell->on);
    cell->checkNeighbour(addNode());
    EXPECT_TRUE(cell->cloud->isVisible());
    EXPECT_EQ(cell->cloud->getCurrentAnimationName(), "circulate3");
}

TEST_F(TurnCells, NeedleFlipsWhenItsTurnEnds)
{
    NodeBubbleKind12* cell = place(NodeBubbleKind12::create());
    ASSERT_TRUE(cell->needle);
    cell->needleAngle = -90;
    cell->refresh();
    EXPECT_FLOAT_EQ(cell->needle->getRotation(), -90.0f);
    cell->switchState();
    EXPECT_EQ(cell->needleAngle, -90); // flips when the needle got there
    // The value and the picture reach the other side together within these 13 frames; until then
    // needleAngle holds the old side.
    step(13);
    EXPECT_EQ(cell->needleAngle, 90);
    EXPECT_NEAR(cell->needle->getRotation(), 90.0f, 0.01f);
    // Refreshing after the flip must keep the new side, which shows that it draws from the updated
    // angle.
    cell->refresh();
    EXPECT_NEAR(cell->needle->getRotation(), 90.0f, 0.01f);
    EXPECT_TRUE(cell->affectsNeighbours());
}

TEST_F(TurnCells, HangingCellSwitchesWithItsEffect)
{
    NodeBubbleKind19* cell = place(NodeBubbleKind19::create());
    cell->refresh();
    EXPECT_EQ(cell->hangState, 1);
    EXPECT_EQ(cell->statePicture->getResourceName(), "nearly/active/evid_young.png");
    // The count without an effect is the baseline for seeing the effect come and go.
    const std::size_t bare = cell->content->getChildrenCount();
    cell->switchHang();
    EXPECT_EQ(cell->hangState, -1);
    EXPECT_EQ(cell->statePicture->getResourceName(), "nearly/active/evid_candle.png");
    ASSERT_EQ(cell->content->getChildrenCount(), bare + 1);
    // The effect is appended last, and its name depends on the direction: this one for going to
    // -1, another for going back to 1.
    EXPECT_EQ(cell->content->getChildren().back()->getName(), "real_height");
    // 30 frames outlast the effect, which has to remove itself and bring the child count back.
    step(30);
    EXPECT_EQ(cell->content->getChildrenCount(), bare);
    cell->switchHang();
    EXPECT_EQ(cell->hangState, 1);
    EXPECT_EQ(cell->content->getChildren().back()->getName(), "real_reflection");
}

TEST_F(TurnCells, SwitchIdlesInTheStateOfTheMomentItFires)
{
    // Predicts the cell's random wait of 3 to 5 seconds. Seeding again with the same value makes
    // the cell's first draw repeat this one, so nothing may call rand() between the second seeding
    // and that draw.
    std::srand(7);
    const int wait = std::rand() % 3 + 3;
    std::srand(7);
    NodeBubbleKind32* cell = place(NodeBubbleKind32::create());
    cell->switchedOn = true;
    cell->refresh();
    EXPECT_EQ(cell->mainTimeline->getCurrentFrame(), 30);
    // The state changes at once, while the frames 80 to 110 play as the interim loop for off.
    cell->change();
    EXPECT_FALSE(cell->switchedOn);
    EXPECT_EQ(cell->mainTimeline->getStartFrame(), 80);
    EXPECT_EQ(cell->mainTimeline->getEndFrame(), 110);
    EXPECT_TRUE(cell->mainTimeline->isLoop());
    // A wait of 3 seconds gives 181 frames. The idle run for off then replaces the loop and plays
    // once.
    step(wait * 60 + 1);
    EXPECT_EQ(cell->mainTimeline->getStartFrame(), 110);
    EXPECT_EQ(cell->mainTimeline->getEndFrame(), 155);
    EXPECT_FALSE(cell->mainTimeline->isLoop());
    cell->change();
    EXPECT_EQ(cell->mainTimeline->getStartFrame(), 0);
    // One more wait later the idle run is 30 to 80, the range for on: the timer reads the state
    // when it fires and does not keep the one it was started with.
    step(wait * 60);
    EXPECT_EQ(cell->mainTimeline->getStartFrame(), 30);
    EXPECT_EQ(cell->mainTimeline->getEndFrame(), 80);
}

// Traces the life counter: repeated live calls stop at 1, and dying sets -2. Two live calls are
// then not enough; the third brings the counter back to 1.
TEST_F(TurnCells, VineCellNeedsThreeLiveCallsAfterDying)
{
    NodeBubbleKind35* cell = place(NodeBubbleKind35::create());
    EXPECT_EQ(cell->mainTimeline->getCurrentFrame(), 85);
    EXPECT_FALSE(cell->isLive());
    cell->setLive(true);
    EXPECT_TRUE(cell->isLive());
    cell->setLive(true);
    EXPECT_EQ(cell->life, 1);
    cell->setLive(false);
    EXPECT_EQ(cell->life, -2);
    cell->setLive(true);
    cell->setLive(true);
    EXPECT_FALSE(cell->isLive());
    cell->setLive(true);
    EXPECT_TRUE(cell->isLive());
    // The picture is changed by this call; a live cell stands on frame 27, where a new one stood
    // on 85.
    cell->showLifeFrame();
    EXPECT_EQ(cell->mainTimeline->getCurrentFrame(), 27);
}

} // namespace
