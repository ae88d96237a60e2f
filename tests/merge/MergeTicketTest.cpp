// Merge tickets in a level: the HUD counter they fly to, and the level-won row that saves them
// and fills its bar of fifteen.

#include "MergeTestSupport.h"
#include "common/GameClock.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeTicketProgress.h"
#include "merge/NodeMergeChest.h"
#include "merge/NodeMergeTicketCounter.h"

namespace {

// The counter and the win row share the static ticket count: the counter raises it during a level
// and the row reads it when the level is won. The base fixture sets it to 0 before each test.
class MergeTicketTest : public merge_test::MergeTest {
protected:
    // Hides the inherited function of the same name and writes the same key: an end time 100,000 s
    // ahead of the game clock.
    void startSeason() { store()->setDoubleForKey("merge_endtime", gameClockSeconds() + 100000.0); }
    // The counter is attached to a layout that is already in the scene. Creating and attaching it
    // also clears the static count and decides whether the layout shows, so the season has to be
    // set beforehand.
    NodeMergeTicketCounter* addCounter()
    {
        engine::Node* layout = engine::CSLoader::createNode("layouts/merge/ticket_counter.csb");
        layout->setPosition(600, 1200);
        scene->addChild(layout);
        NodeMergeTicketCounter* counter = NodeMergeTicketCounter::create();
        counter->attachToLayout(layout, scene);
        return counter;
    }
};

TEST_F(MergeTicketTest, TheCounterStartsAtZeroAndCountsFlyingTicketsAtOnce)
{
    startSeason();
    // A count left over from an earlier level, which a new counter must not carry on.
    NodeMergeTicketCounter::count = 9;
    NodeMergeTicketCounter* counter = addCounter();
    EXPECT_EQ(NodeMergeTicketCounter::count, 0);
    EXPECT_TRUE(counter->layoutNode()->isVisible());
    EXPECT_EQ(counter->countText()->getString(), "x0");

    counter->flyTickets(engine::Vec2(200.0f, 400.0f), 3);
    NodeMergeTicketCounter::flyTickets(counter, 2, 300.0f, 500.0f);
    // Without a counter nothing can fly, but the ticket still counts: 3 + 2 + 1 = 6.
    NodeMergeTicketCounter::flyTickets(nullptr, 1, 0.0f, 0.0f);
    EXPECT_EQ(NodeMergeTicketCounter::count, 6) << "counted when they pop, not when they land";
    EXPECT_EQ(counter->countText()->getString(), "x0");
    // The label follows the flights and not the static count, so it reads x0 until the tickets
    // have landed.
    step(81);
    EXPECT_EQ(counter->countText()->getString(), "x6");
    EXPECT_EQ(counter->layoutNode()->getChildrenCount(), 2u) << "the tickets and trails are gone again";
}

TEST_F(MergeTicketTest, TheCounterHidesOutsideASeason)
{
    // An end time equal to the current second already counts as over.
    store()->setDoubleForKey("merge_endtime", static_cast<double>(gameClockSeconds()));
    NodeMergeTicketCounter* counter = addCounter();
    EXPECT_FALSE(counter->layoutNode()->isVisible());
    startSeason();
    // A season that starts while the counter exists shows after this call, which reads the end
    // time anew.
    counter->updateVisibility();
    EXPECT_TRUE(counter->layoutNode()->isVisible());
}

TEST_F(MergeTicketTest, TheWinRowSavesTheTicketsOnceAndRunsTheBarPastFull)
{
    // 10 saved and 10 won make 20. The bar starts at 10/15, or 66.667 percent, and passes 15 once,
    // which leaves 5/15, or 33.333 percent, and raises the chest badge from 1 to 2.
    store()->setIntegerForKey("merge_ticket", 10);
    store()->setIntegerForKey("merge_chest_count0", 1);
    NodeMergeTicketCounter::count = 10;
    LayerMergeTicketProgress* row = LayerMergeTicketProgress::create();
    scene->addChild(row, 10, "LayerMergeTicketProgress");
    // The tickets are saved as soon as the row is in the scene, before any animation. The total
    // stays at 20, since the filled fifteen are not taken off it here.
    EXPECT_EQ(NodeMergeChest::tickets(), 20);
    EXPECT_NEAR(row->startPercent(), 66.667f, 0.01f);
    EXPECT_NEAR(row->targetPercent(), 33.333f, 0.01f);
    EXPECT_EQ(row->ticketText()->getString(), "10/15");
    EXPECT_EQ(row->chestBadgeText()->getString(), "1");
    // The marker moves in proportion to the bar: 148 at two thirds and 74 at one third, so a full
    // bar would put it at 222.
    EXPECT_NEAR(row->barMarker()->getPositionX(), 148.0f, 0.01f);

    step(47 + 10);
    // A bar that moved straight from 66.7 down to 33.3 would never pass 80, so this tells filling
    // up and starting again from sliding back.
    EXPECT_GT(row->bar()->getPercent(), 80.0f) << "the bar first runs on towards its end";
    step(70);
    EXPECT_NEAR(row->bar()->getPercent(), 33.333f, 0.01f);
    EXPECT_NEAR(row->barMarker()->getPositionX(), 74.0f, 0.01f);
    EXPECT_EQ(row->ticketText()->getString(), "5/15");
    EXPECT_EQ(row->chestBadgeText()->getString(), "2");

    // A second row for the same win adds nothing more.
    scene->addChild(LayerMergeTicketProgress::create());
    EXPECT_EQ(NodeMergeChest::tickets(), 20);
}

TEST_F(MergeTicketTest, AWinWithoutTicketsMovesNothing)
{
    // The static count is 0 here, so the bar stays at 3/15, or 20 percent, and a chest count of 0
    // hides the badge.
    store()->setIntegerForKey("merge_ticket", 3);
    store()->setIntegerForKey("merge_chest_count0", 0);
    LayerMergeTicketProgress* row = LayerMergeTicketProgress::create();
    scene->addChild(row);
    step(200);
    EXPECT_EQ(row->ticketText()->getString(), "3/15");
    EXPECT_NEAR(row->bar()->getPercent(), 20.0f, 0.01f);
    EXPECT_FALSE(row->chestBadge()->isVisible());
}

} // namespace
