// The HUD of a level: the goal counted from the field, the coins collected, and the event ticket
// counters stacked beside the shooter for exactly the events that run.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/PlayLayerTestSupport.h"
#include "board/nodes/NodeBubbleColored.h"
#include "common/GameClock.h"
#include "engine/render/DrawList.h"
#include "engine/ui/WidgetDrawings.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/wheels/LayerWishWheel.h"
#include "level_flow/LayerBubbleHud.h"

namespace {

// Each test starts a level through the inherited play fixture and then reads the HUD's counter
// nodes, either their visibility and position or the text captured from a drawn frame. What runs
// is decided by static state shared with the game: the events' end times and the pool of random
// numbers, both prepared in set-up. A test that wants an event running therefore sets its end time
// before it starts the level. The longest test also fires a shot and follows the tickets frame by
// frame to their counters.
class Hud : public board_test::PlayLayerTest {
protected:
    void SetUp() override
    {
        PlayLayerTest::SetUp();
        // With these end times at 0 no counter shows unless a test moves one into the future, as
        // the first test confirms.
        LayerMagicPair::endTime = 0;
        LayerTreasureExpress::endTime = 0;
        LayerWishWheel::endTime = 0;
        std::uint32_t seed = 11;
        for (int i = 0; i < 5000; ++i) {
            // The unsigned arithmetic wraps modulo 2^32, so the pool is the same on every run. The
            // shift drops a bit so that each number fits a non-negative int: seed 11 becomes
            // 1032213998 and pushes 516106999.
            seed = seed * 1664525u + 1013904223u;
            LayerBubbleBoard::rands.push_back(static_cast<int>(seed >> 1));
        }
    }
    void TearDown() override
    {
        // Static fields outlive the fixture, so a running event would otherwise leak into the next
        // test.
        LayerMagicPair::endTime = -1;
        LayerTreasureExpress::endTime = -1;
        LayerWishWheel::endTime = -1;
        PlayLayerTest::TearDown();
    }
    int visibleCounters() const
    {
        int shown = 0;
        for (int i = 0; i < LayerBubbleHud::kTicketCounters; ++i) {
            const engine::Node* node = board->hud->ticketCounterNode(i);
            // The && binds before the ?:, so a slot without a node counts as hidden instead of
            // being dereferenced.
            shown += node != nullptr && node->isVisible() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(Hud, TheGoalIsTheFieldsPlainBubblesAndNoEventShowsNoCounter)
{
    startLevel(1);
    ASSERT_GT(stepUntilPlayable(), 0);
    // Without this check, the comparison below would also pass on an empty field, as 0 against 0.
    EXPECT_GT(board->plainBubbleCount, 0);
    EXPECT_EQ(board->hud->goalCount(), board->plainBubbleCount);
    EXPECT_EQ(LayerBubbleHud::coinsCount, 0);
    EXPECT_EQ(visibleCounters(), 0);
    board->hud->addCoins(30);
    // 30 - 50 would be -20; the total has to stop at 0.
    board->hud->addCoins(-50);
    EXPECT_EQ(LayerBubbleHud::coinsCount, 0) << "never below nothing";
}

TEST_F(Hud, RunningEventsStackTheirCountersFromTheBottom)
{
    // An hour ahead, so the event cannot run out while the test plays.
    LayerMagicPair::endTime = gameClockSeconds() + 3600;
    LayerTreasureExpress::endTime = gameClockSeconds() + 3600;
    startLevel(1);
    ASSERT_GT(stepUntilPlayable(), 0);
    ASSERT_EQ(visibleCounters(), 2);
    engine::Node* magicPair = board->hud->ticketCounterNode(0);
    engine::Node* treasure = board->hud->ticketCounterNode(4);
    ASSERT_TRUE(magicPair->isVisible());
    ASSERT_TRUE(treasure->isVisible());
    EXPECT_EQ(magicPair->getPosition(), engine::Vec2(675.0f, 120.0f));
    // Counter 4 takes the second place, one step of 80 above 120: the events between them that do
    // not run leave no gap.
    EXPECT_EQ(treasure->getPosition(), engine::Vec2(675.0f, 200.0f));
}

// The counters in the HUD's order: magic pair, monkey run, merge, wish wheel, treasure express.
constexpr int kMagicPair = 0;
constexpr int kMerge = 2;
constexpr int kWishWheel = 3;
constexpr int kTreasureExpress = 4;

// Four rows of one colour, and a shooter of that colour only: the first shot takes the field.
constexpr const char* kOneColourLevel = "MODE 0\nSIZE 11/6\nLIMIT 0/5\nRANDOMCOLOR 1/0/0/0/0/0\n"
                                        "1 1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1\n"
                                        "1 1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1\n";

// What the frame draws of a counter: its count text and where, or nothing when it does not show.
struct DrawnCount {
    std::string text;
    engine::Vec2 at;
};
// Captures a frame and returns the first text item whose node is the counter or lies anywhere
// below it, found by climbing the parents. Further texts under the same counter are ignored.
DrawnCount drawnCount(const engine::Node* counter)
{
    engine::ui::addWidgetDrawings();
    engine::DrawList frame;
    frame.capture();
    for (const engine::DrawItem& item : frame.items()) {
        if (item.kind != engine::DrawItem::Kind::TEXT) {
            continue;
        }
        for (const engine::Node* node = item.node; node != nullptr; node = node->getParent()) {
            if (node == counter) {
                // The item's rectangle is in its own coordinates; the transform brings its origin
                // into those of the frame.
                return {frame.textOf(item).text, item.transform.apply(item.rect.origin)};
            }
        }
    }
    return {};
}

TEST_F(Hud, EveryRunningEventsTicketsFlyFromTheirBubblesToTheCounterThatCountsThem)
{
    const int now = gameClockSeconds();
    // The merge event's end is given through the stored user defaults, not a static field like the
    // other three, and must also be there before the level starts.
    engine::UserDefault::getInstance()->setDoubleForKey("merge_endtime", now + 100000.0);
    LayerMagicPair::endTime = now + 3600;
    LayerWishWheel::endTime = now + 3600;
    LayerTreasureExpress::endTime = now + 3600;
    writeLevel("worse/litter_700.data", kOneColourLevel);
    startLevel(700);
    ASSERT_GT(stepUntilPlayable(), 0);

    // Stacked from the bottom in their order; the monkey run does not run.
    ASSERT_EQ(visibleCounters(), 4);
    const struct {
        int counter;
        float y;
    } places[] = {{kMagicPair, 120.0f}, {kMerge, 200.0f}, {kWishWheel, 280.0f}, {kTreasureExpress, 360.0f}};
    for (const auto& place : places) {
        EXPECT_EQ(board->hud->ticketCounterNode(place.counter)->getPosition(), engine::Vec2(675.0f, place.y))
            << place.counter;
    }

    // What the field carries, by counter.
    int carried[LayerBubbleHud::kTicketCounters] = {};
    // Counted before the shot, since the pop takes the bubbles and their ticket numbers with them.
    for (const auto& row : board->grid) {
        for (NodeBubble* node : row) {
            if (const NodeBubbleColored* bubble = node != nullptr ? node->asColored() : nullptr) {
                carried[kMagicPair] += bubble->magicPairTickets;
                carried[kMerge] += bubble->mergeTickets;
                carried[kWishWheel] += bubble->wishWheelTickets;
                carried[kTreasureExpress] += bubble->treasureTickets;
            }
        }
    }
    for (const auto& place : places) {
        // An event without tickets would have no flight to observe, so the test stops here instead
        // of failing obscurely later.
        ASSERT_GT(carried[place.counter], 0) << "the seeded pool gives every event a ticket: " << place.counter;
        EXPECT_EQ(drawnCount(board->hud->ticketCounterNode(place.counter)).text, "x0") << place.counter;
    }
    EXPECT_EQ(drawnCount(board->hud->ticketCounterNode(1)).text, "") << "the monkey run's counter is not drawn";

    // One shot pops the field: every ticket flies to its counter and lands on it.
    std::size_t flightChildren[LayerBubbleHud::kTicketCounters] = {};
    for (const auto& place : places) {
        // The children a counter has at rest. Those from this index on are taken to be flights,
        // and the same number must be left at the end.
        flightChildren[place.counter] = board->hud->ticketCounterNode(place.counter)->getChildrenCount();
    }
    shoot({0.0f, 300.0f});
    bool flew[LayerBubbleHud::kTicketCounters] = {};
    engine::Vec2 lastSeen[LayerBubbleHud::kTicketCounters];
    // Stepped one frame at a time because a flight exists only for a while; a single long step
    // would show none of them.
    for (int frame = 0; frame < 240; ++frame) {
        step(1);
        for (const auto& place : places) {
            engine::Node* counter = board->hud->ticketCounterNode(place.counter);
            const auto& children = counter->getChildren();
            for (std::size_t i = flightChildren[place.counter]; i < children.size(); ++i) {
                // The ticket (the trail has no children of its own) rests where it landed.
                if (!children[i]->getChildren().empty()) {
                    flew[place.counter] = true;
                    // Overwritten on every frame, so what remains is the last position before the
                    // ticket was removed, in world space to compare with the counter's.
                    lastSeen[place.counter] = children[i]->convertToWorldSpace(engine::Vec2());
                }
            }
        }
    }
    for (const auto& place : places) {
        SCOPED_TRACE(place.counter);
        engine::Node* counter = board->hud->ticketCounterNode(place.counter);
        EXPECT_TRUE(flew[place.counter]);
        const engine::Vec2 home = counter->convertToWorldSpace(engine::Vec2());
        EXPECT_NEAR(lastSeen[place.counter].x, home.x, 2.0f);
        EXPECT_NEAR(lastSeen[place.counter].y, home.y, 2.0f);
        EXPECT_EQ(counter->getChildrenCount(), flightChildren[place.counter]) << "every flight has gone";
        const DrawnCount drawn = drawnCount(counter);
        EXPECT_EQ(drawn.text, "x" + std::to_string(carried[place.counter]));
        // 80 is one step of the stack, so the text must lie nearer than a full place away.
        EXPECT_LT(drawn.at.distance(home), 80.0f) << "drawn beside its counter";
    }
}

TEST_F(Hud, BesideTheBlueMeterTheOnlyCounterStandsTwoPlacesUp)
{
    LayerWishWheel::endTime = gameClockSeconds() + 3600;
    startLevel(1);
    ASSERT_GT(stepUntilPlayable(), 0);
    ASSERT_EQ(visibleCounters(), 1);
    engine::Node* wishWheel = board->hud->ticketCounterNode(kWishWheel);
    EXPECT_EQ(wishWheel->getPosition(), engine::Vec2(675.0f, 120.0f));
    LevelData::boosterFills = {0.0f, 10.0f, 0.0f, 0.0f};
    board->hud->placeTicketCounters();
    // With the second fill above 0 the lowest place moves up by two steps, 120 + 2 * 80 = 280. The
    // fills changed after the level started, hence the explicit call to place the counters again.
    EXPECT_EQ(wishWheel->getPosition(), engine::Vec2(675.0f, 280.0f));
}

} // namespace
