// The cells that are no more than a look: booster balls, the empty cell, plain obstacles and the
// decoration cells, with the few rules their looks follow.

#include <set>

#include "board/BoardTestSupport.h"
#include "board/nodes/NodeBubbleBroom.h"
#include "board/nodes/NodeBubbleEmpty.h"
#include "board/nodes/NodeBubbleFireworks.h"
#include "board/nodes/NodeBubbleGreenProp.h"
#include "board/nodes/NodeBubbleKind10.h"
#include "board/nodes/NodeBubbleKind13.h"
#include "board/nodes/NodeBubbleKind4.h"
#include "board/nodes/NodeBubbleKind5.h"
#include "board/nodes/NodeBubbleKind51.h"
#include "board/nodes/NodeBubbleKind65.h"
#include "board/nodes/NodeBubbleLeaf.h"
#include "board/nodes/NodeRegularBottle.h"
#include "board/nodes/CellStrings.h"
#include "engine/scene/Sprite.h"

namespace {

// Checks the few rules behind cells that mostly just show a look: the coat hides everything else,
// loops have fixed ranges, and random choices are made once and survive a refresh. Cells are
// created, placed in the shared field and refreshed, and then their content node, timeline or
// skeleton is inspected. Tests of random looks collect the results of many cells in a set and
// compare the set with the values allowed. The last two tests cover target lists that must not
// affect the cells in them and the broom's idle schedule.
class LookCells : public board_test::BoardTest {};

// Whether every child of the look but the coat is hidden (true), or every child shows (false).
void expectCoatOnly(const NodeBubble* cell, bool coated, const char* name)
{
    // A failed ASSERT leaves only this helper, not the test that called it, hence the name in each
    // message.
    ASSERT_NE(cell->coatNode, nullptr) << name;
    for (const engine::Node* child : cell->content->getChildren()) {
        const bool isCoat = child == cell->coatNode.get();
        // With a coat only the coat node shows; without one every child has to show.
        EXPECT_EQ(child->isVisible(), !coated || isCoat) << name << ": " << child->getName();
    }
}

TEST_F(LookCells, CoatedFireBallAndBottleShowOnlyTheCoat)
{
    NodeBubble* cells[] = {place(NodeBubbleKind4::create()), place(NodeRegularBottle::create())};
    for (NodeBubble* cell : cells) {
        const char* name = cell->type == BubbleKind4 ? "fire ball" : "bottle";
        const std::size_t bare = cell->content->getChildrenCount();
        // An empty look would let the visibility loops pass without checking anything.
        ASSERT_GT(bare, 0u) << name;
        cell->setLayer(BubbleLayer::Coat);
        cell->refresh();
        expectCoatOnly(cell, true, name);
        // Coat off: the coat goes and everything of the look shows again.
        cell->setLayer(BubbleLayer::Coat, false);
        // Taking the layer off is followed by a refresh, which is what brings the hidden children
        // back.
        cell->refresh();
        for (const engine::Node* child : cell->content->getChildren()) {
            EXPECT_TRUE(child->isVisible()) << name << ": " << child->getName();
        }
    }
}

TEST_F(LookCells, BoosterBallLooks)
{
    struct Case {
        NodeBubble* cell;
        int lookEntry;
        int loopEnd; // -1: no timeline
    };
    const Case cases[] = {
        {place(NodeBubbleKind4::create()), 2857, 35},
        {place(NodeBubbleKind5::create()), 2859, 35},
        {place(NodeBubbleGreenProp::create()), 2893, 25},
        {place(NodeBubbleKind13::create()), 2890, -1},
    };
    for (const Case& c : cases) {
        // The entry is loaded afresh and its root name compared, so the test does not depend on
        // what that name is.
        EXPECT_EQ(c.cell->content->getName(), engine::CSLoader::createNode(CellStrings::entry(c.lookEntry))->getName())
            << c.lookEntry;
        // A cell whose look does not move has to leave its timeline null rather than hold an idle
        // one.
        if (c.loopEnd < 0) {
            EXPECT_EQ(c.cell->mainTimeline, nullptr) << c.lookEntry;
            continue;
        }
        ASSERT_NE(c.cell->mainTimeline, nullptr) << c.lookEntry;
        EXPECT_EQ(c.cell->mainTimeline->getStartFrame(), 0);
        EXPECT_EQ(c.cell->mainTimeline->getEndFrame(), c.loopEnd);
        EXPECT_TRUE(c.cell->mainTimeline->isLoop());
    }
    auto* green = dynamic_cast<engine::SkeletonAnimation*>(cases[2].cell->content->getChildByName("SkeletonAnimation"));
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->getCurrentAnimationName(), "animation");
    // The magic ball matches the colour the board gives it.
    NodeBubble* magic = cases[1].cell;
    // It has no colour of its own at first and matches nothing until one is assigned.
    EXPECT_EQ(magic->matchColor(), 0);
    magic->color = ColorPurple;
    EXPECT_EQ(magic->matchColor(), ColorPurple);
}

TEST_F(LookCells, EmptyCellNeverBuildsLooks)
{
    NodeBubble* empty = place(NodeBubbleEmpty::create());
    const int z = empty->getLocalZOrder();
    const std::size_t children = empty->content->getChildrenCount();
    // Ice, coat, dirt, fade and pending removal are all set at once, and then both ways of
    // redrawing are called. The child count and the z order must come out unchanged.
    empty->setLayer(BubbleLayer::Ice);
    empty->setLayer(BubbleLayer::Coat);
    empty->dirt = true;
    empty->fadeState = 1;
    empty->removeDelay = 0.5f;
    empty->refresh();
    empty->rebuildLook();
    EXPECT_EQ(empty->content->getChildrenCount(), children);
    EXPECT_EQ(empty->getLocalZOrder(), z);
}

TEST_F(LookCells, SkeletonCellsRunAtOneOfThreePaces)
{
    std::set<float> paces;
    // Thirty cells make it very likely that each of the three paces turns up at least once.
    for (int i = 0; i < 30; ++i) {
        paces.insert(place(NodeBubbleLeaf::create())->leafAnim->getTimeScale());
    }
    EXPECT_EQ(paces.size(), 3u);
    // The set is sorted, so its first and last elements are the slowest and the fastest pace.
    EXPECT_FLOAT_EQ(*paces.begin(), 0.95f);
    EXPECT_FLOAT_EQ(*paces.rbegin(), 1.05f);
}

TEST_F(LookCells, PlaceholderLoopsStartAtARandomPhase)
{
    std::set<int> starts;
    for (int i = 0; i < 40; ++i) {
        NodeBubbleKind10* cell = place(NodeBubbleKind10::create());
        EXPECT_EQ(cell->mainTimeline->getCurrentFrame(), 0) << "stands on frame 0 until refreshed";
        cell->refresh();
        const int start = cell->mainTimeline->getStartFrame();
        EXPECT_EQ(start % 120, 0);
        // The loop keeps its length of 720 frames wherever it starts: a start of 240 runs to 960.
        EXPECT_EQ(cell->mainTimeline->getEndFrame(), start + 720);
        starts.insert(start);
    }
    // There are five possible starts, 120 frames apart, and 40 cells are drawn to meet them all.
    EXPECT_EQ(starts, (std::set<int>{0, 120, 240, 360, 480}));

    // A refresh while the loop runs leaves it alone.
    NodeBubbleKind10* cell = place(NodeBubbleKind10::create());
    cell->refresh();
    step(10);
    const int start = cell->mainTimeline->getStartFrame();
    const int frame = cell->mainTimeline->getCurrentFrame();
    // On frame 0 a restarted loop could look the same as an untouched one, so the loop must have
    // moved on first.
    ASSERT_NE(frame, 0);
    cell->refresh();
    EXPECT_EQ(cell->mainTimeline->getStartFrame(), start);
    EXPECT_EQ(cell->mainTimeline->getCurrentFrame(), frame);
}

TEST_F(LookCells, DecorationCellsKeepWhatTheyWereMadeWith)
{
    std::set<std::string> pictures;
    for (int i = 0; i < 20; ++i) {
        NodeBubbleKind51* prize = place(NodeBubbleKind51::create());
        auto* picture = prize->content->getChildByName<engine::Sprite*>(CellStrings::entry(1172));
        ASSERT_NE(picture, nullptr);
        const std::string drawn = picture->getResourceName();
        // The variant drawn at creation decides the picture, and the two must still agree when the
        // cell is read later.
        EXPECT_EQ(drawn, prize->variant == 1 ? "nearly/active/evid_tailor.png" : "nearly/active/evid_boldtype.png");
        prize->refresh();
        prize->refresh();
        EXPECT_EQ(picture->getResourceName(), drawn);
        pictures.insert(drawn);
    }
    // Both pictures have to come up among the 20 cells, which shows that the variant really
    // varies.
    EXPECT_EQ(pictures.size(), 2u);

    NodeBubbleKind65* fixed = place(NodeBubbleKind65::create());
    // Here the content node is itself the sprite, not a parent holding one.
    auto* sprite = dynamic_cast<engine::Sprite*>(fixed->content);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getResourceName(), "nearly/active/evid_turn.png");
    EXPECT_EQ(fixed->mainTimeline, nullptr);
}

TEST_F(LookCells, TargetListsDoNotOwnTheirCells)
{
    // This reference keeps the target alive for the checks below, whatever the lists do with it.
    engine::RefPtr<NodeBubble> target(place(NodeBubbleEmpty::create()));
    {
        engine::RefPtr<NodeBubbleFireworks> fireworks(NodeBubbleFireworks::create());
        // The same cell is listed three times, so a release or removal for each entry would be
        // repeated and show up.
        fireworks->targets = {target.get(), target.get(), target.get()};
        engine::RefPtr<NodeRegularBottle> bottle(NodeRegularBottle::create());
        bottle->targets = {target.get()};
    }
    // Both owners are gone when the block ends; the steps let any delayed clean-up run before the
    // target is checked.
    step(2);
    EXPECT_EQ(target->getParent(), field);
    EXPECT_TRUE(target->isRunning());
}

TEST_F(LookCells, BroomIdleRhythm)
{
    NodeBubbleBroom* broom = place(NodeBubbleBroom::create());
    // The first idle is counted at once, before any time has passed.
    broom->scheduleIdle();
    EXPECT_EQ(broom->idleCount, 1);
    // 4 s, 4 s, then 1.866667 s: the fourth wait begins 9.87 s in.
    step(239);
    EXPECT_EQ(broom->idleCount, 1);
    // The first wait of 4 s is 240 frames: at 239 the count is still 1, at 241 it is 2.
    step(2);
    EXPECT_EQ(broom->idleCount, 2);
    step(240);
    EXPECT_EQ(broom->idleCount, 3);
    // The third wait is 112 frames, so the fourth begins at 240 + 240 + 112 = 592; this step
    // brings the total to 594.
    step(113);
    EXPECT_EQ(broom->idleCount, 4);
    EXPECT_EQ(broom->skeleton->getCurrentAnimationName(), "idle") << "it plays nothing itself";
}

} // namespace
