/*
 * Drives the wish wheel event through its popups and its static rules: tickets pay for a spin, the
 * spin may raise a saved bonus, and the bonus sets what the bought bundle pays. The rule tests
 * call LayerWishWheel's static functions directly, while the fixture tests open popups on a
 * running scene, tap them, step time and compare labels with the saved values. Popups share state
 * through saved keys and statics, so each test sets those before it creates the popup that reads
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "WheelsTestSupport.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "events/wheels/LayerWishWheel.h"
#include "events/wheels/LayerWishWheelComplete.h"
#include "events/wheels/LayerWishWheelKeepSpinning.h"
#include "events/wheels/LayerWishWheelWin.h"
#include "events/wheels/NodeWishWheelIcon.h"
#include "events/wheels/NodeWishWheelTicketCounter.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "common/TextTable.h"

namespace {

// Leaves the event running with 50000 seconds to go and the wheel's progress reset. The base SetUp
// must come first, because it clears the statics and prepares the saved game that these two steps
// then change.
class WishWheel : public wheels_test::WheelsTest {
protected:
    void SetUp() override
    {
        WheelsTest::SetUp();
        LayerWishWheel::endTime = gameClockSeconds() + 50000;
        LayerWishWheel::reset();
    }
};

TEST(WishWheelRules, TheBundleGrowsWithTheBonusInWholeThousandsOfCoins)
{
    struct Case {
        int bonus;
        int coins;
        int items;
    };
    // The expected coins fit 18000 raised by the bonus and cut down to a whole thousand: at 70
    // percent 30600 becomes 30000, at 120 percent 39600 becomes 39000. Items fit 2 raised the same
    // way, so 4.4 becomes 4. A bonus of 10 is paid as 30.
    for (const Case c : {Case{30, 23000, 2}, Case{10, 23000, 2}, Case{70, 30000, 3}, Case{120, 39000, 4}, Case{200, 54000, 6}}) {
        EXPECT_EQ(LayerWishWheel::bundleAmount(0, c.bonus), c.coins) << c.bonus;
        for (int index = 1; index < LayerWishWheel::kBundleSize; ++index) {
            EXPECT_EQ(LayerWishWheel::bundleAmount(index, c.bonus), c.items) << c.bonus;
        }
    }
}

// The wheel as the player meets it, by segment (segment s rests at 45 x s degrees): its bonus, the
// spins an event must have made before a spin may stop on it, and the bundle's coins at that bonus.
struct Segment {
    int percent;
    int spinsBefore;
    int coins;
};
// The index is the segment number, so the order of the rows is part of the data: row 3, the 30
// percent one, rests at 135 degrees. Four rows are open from the first spin, and the last one
// opens at 10.
constexpr Segment kWheel[LayerWishWheel::kSegments] = {{100, 3, 36000}, {50, 0, 27000}, {200, 10, 54000},
                                                       {30, 0, 23000},  {120, 5, 39000}, {90, 0, 34000},
                                                       {160, 7, 46000}, {70, 0, 30000}};

TEST(WishWheelRules, TheHigherSegmentsComeOnlyAfterEnoughSpinsAndThenAllCanCome)
{
    // Runs one past the highest threshold of 10, so each segment is seen both closed and open.
    // After 4 spins, for example, 100 percent may come but 120, which needs 5, may not.
    for (int spins = 0; spins <= 11; ++spins) {
        bool reached[LayerWishWheel::kSegments] = {};
        // Reseeding for each draw makes the outcome repeatable. There must be enough seeds to hit
        // every open segment at least once, since the check below also fails on an open segment
        // that was not drawn.
        for (unsigned seed = 1; seed <= 400; ++seed) {
            std::srand(seed);
            const int segment = LayerWishWheel::drawSegment(spins);
            // These two are fatal assertions because the segment indexes both kWheel and reached
            // right after.
            ASSERT_GE(segment, 0);
            ASSERT_LT(segment, LayerWishWheel::kSegments);
            ASSERT_GE(spins, kWheel[segment].spinsBefore) << kWheel[segment].percent << "% after " << spins;
            reached[segment] = true;
        }
        for (int segment = 0; segment < LayerWishWheel::kSegments; ++segment) {
            EXPECT_EQ(reached[segment], spins >= kWheel[segment].spinsBefore)
                << kWheel[segment].percent << "% after " << spins;
        }
    }
}

TEST_F(WishWheel, TheWheelRestsOnTheSavedBonus)
{
    struct Case {
        int bonus;
        float degrees;
    };
    // The last cases lie off the wheel's own values: a bonus of 5 rests on the 30 percent segment,
    // and 77, which matches no segment, rests at 0 degrees.
    for (const Case c : {Case{100, 0}, Case{50, 45}, Case{200, 90}, Case{30, 135}, Case{5, 135}, Case{120, 180},
                         Case{90, 225}, Case{160, 270}, Case{70, 315}, Case{77, 0}}) {
        LayerWishWheel::setMultiplier(c.bonus);
        EXPECT_FLOAT_EQ(LayerWishWheel::wheelRotation(), c.degrees) << c.bonus;
    }
}

TEST_F(WishWheel, ASpinCostsTenTicketsAndRaisesTheBonusOnlyUpward)
{
    // With the bonus already at the top, the result is the same wherever the wheel stops, so this
    // test needs no seed.
    LayerWishWheel::setMultiplier(200); // no segment lies above
    LayerWishWheel* wheel = open<LayerWishWheel>();
    EXPECT_TRUE(wheel->spinButton()->isEnabled());
    EXPECT_EQ(wheel->ticketLabel()->getString(), "10/10");
    tapNode(wheel->spinButton());
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_FALSE(wheel->closeButton()->isEnabled());
    EXPECT_EQ(getSavedInt("ww_spin_times", 0), 1);
    EXPECT_EQ(getSavedInt("wwt", -1), 0) << "paid as the wheel starts";
    // The label lags behind the saved count on purpose: the tickets are gone at the tap, yet 10/10
    // is still shown at 7 seconds and 0/10 only by 8.
    stepSeconds(7.0f);
    EXPECT_EQ(wheel->ticketLabel()->getString(), "10/10") << "shown with the button's pop";
    stepSeconds(1.0f);
    EXPECT_EQ(getSavedInt("wwt", -1), 0);
    EXPECT_EQ(LayerWishWheel::multiplier(), 200);
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_FALSE(wheel->spinButton()->isEnabled()); // nine tickets or fewer
    EXPECT_EQ(wheel->ticketLabel()->getString(), "0/10");
}

TEST_F(WishWheel, WhereTheWheelStopsGivesTheBonusAndTheBundleItShows)
{
    // Seeds enough for stops above the first bonus and on it.
    bool raised = false;
    bool kept = false;
    for (unsigned seed = 1; seed <= 12 && !(raised && kept); ++seed) {
        // Each round needs the ten tickets and the spin count of zero back, or the second seed
        // could not pay and would no longer be a first spin.
        LayerWishWheel::reset();
        LayerWishWheel* wheel = open<LayerWishWheel>();
        // Seeded after the popup has opened, so the spin's draw does not depend on random numbers
        // used before the tap.
        std::srand(seed);
        tapNode(wheel->spinButton());
        stepSeconds(9.0f);
        const float turned = std::fmod(wheel->wheel()->getRotation(), 360.0f);
        // Whole turns are dropped first: a rotation of 1935 degrees leaves 135, and 135 / 45 gives
        // segment 3. The modulo keeps a value that rounds up to 8 inside the table.
        const int segment = static_cast<int>(std::lround(turned / 45.0f)) % LayerWishWheel::kSegments;
        ASSERT_NEAR(turned, 45.0f * static_cast<float>(segment), 0.01f) << "a wheel stops on a segment";
        const Segment& stop = kWheel[segment];
        EXPECT_EQ(stop.spinsBefore, 0) << "a first spin stops only on an open segment";
        const int bonus = std::max(stop.percent, 30);
        raised = raised || stop.percent > 30;
        kept = kept || stop.percent <= 30;
        EXPECT_EQ(LayerWishWheel::multiplier(), bonus) << seed;
        EXPECT_EQ(wheel->bonusLabel()->getString(), std::to_string(bonus) + "%");
        // The coins of the stop can be compared directly, because no segment lies below the
        // starting 30 and the bonus therefore equals the stop's percent.
        EXPECT_EQ(wheel->amountLabel(0)->getString(), "x" + TextTable::formatThousands(kWheel[segment].coins));
        EXPECT_EQ(getSavedInt("wwt", -1), 0);
        EXPECT_TRUE(wheel->closeButton()->isEnabled());
        wheel->removeFromParent();
    }
    EXPECT_TRUE(raised);
    EXPECT_TRUE(kept);
}

TEST_F(WishWheel, AKillOnSeeingTheResultLeavesTheSpinPaidAndItsBonusWon)
{
    // A seed whose first spin raises the bonus above the starting 30.
    unsigned seed = 1;
    int expected = 0;
    for (; expected <= LayerWishWheel::kLowestBonus; ++seed) {
        std::srand(seed);
        expected = LayerWishWheel::wheelPercent[LayerWishWheel::drawSegment(0)];
    }
    // The loop steps the seed once more after the draw that ended it, so the seed that worked is
    // one back.
    --seed;
    LayerWishWheel* wheel = open<LayerWishWheel>();
    ASSERT_TRUE(engine_test::killedAfter([&] {
        // The same seed, set right before the spin, repeats the draw found above.
        std::srand(seed);
        wheel->spin();
        stepSeconds(6.5f); // stopped on its segment, before the pops
    }));
    EXPECT_EQ(getSavedInt("wwt", -1), 0);
    EXPECT_EQ(getSavedInt("ww_spin_times", -1), 1);
    EXPECT_EQ(LayerWishWheel::multiplier(), expected);
}

TEST_F(WishWheel, BuyingAsksTheHostAndTheBoughtBundlePaysAtTheBonusBeforeTheRestart)
{
    LayerWishWheel* wheel = open<LayerWishWheel>();
    tapNode(wheel->buyButton());
    EXPECT_EQ(host->messages().back(), 81);

    // Raised while the wheel is already open: the bundle pays at the bonus held when the complete
    // popup opens, here 39000 coins and 4 of each item, as in the rules above.
    LayerWishWheel::setMultiplier(120);
    const int coins = ItemCoins::coins();
    const int held = ItemInventory::itemCount(kItemLevelBooster);
    LayerWishWheelComplete* complete = open<LayerWishWheelComplete>();
    EXPECT_EQ(ItemCoins::coins(), coins + 39000);
    EXPECT_EQ(ItemInventory::itemCount(kItemLevelBooster), held + 4);
    EXPECT_EQ(ItemInventory::itemCount(kItemGlowworms), held + 4);
    complete->onButtonReleased(0);
    stepSeconds(0.4f);
    EXPECT_NE(dynamic_cast<LayerWishWheelKeepSpinning*>(scene->getChildByName(LayerWishWheelComplete::kNoticeName)), nullptr);
}

class WishWheelWin : public WishWheel {
protected:
    // Both counts must be in place before the panel is created, since the tests find the tickets
    // banked and the level's count cleared as soon as this returns, with no frame stepped.
    LayerWishWheelWin* bank(int before, int collected)
    {
        setSavedInt("wwt", before);
        NodeWishWheelTicketCounter::count = collected;
        LayerWishWheelWin* panel = LayerWishWheelWin::create();
        scene->addChild(panel);
        return panel;
    }
};

TEST_F(WishWheelWin, TheLevelsTicketsFillTheBarTowardTheNextSpin)
{
    struct Case {
        int before, collected;
        float from, to;
        const char* shown;
        bool badge;
    };
    // The bar shows only the remainder toward the next spin: 3 + 13 is 16 tickets, hence 6/10 and
    // 60 percent, while all 16 stay saved. The badge appears once the total pays for a spin, so 4
    // + 0 leaves it hidden.
    for (const Case c : {Case{3, 13, 30, 60, "6/10", true}, Case{8, 4, 80, 20, "2/10", true}, Case{4, 0, 40, 40, "4/10", false}}) {
        LayerWishWheelWin* panel = bank(c.before, c.collected);
        EXPECT_EQ(getSavedInt("wwt", -1), c.before + c.collected);
        EXPECT_EQ(NodeWishWheelTicketCounter::count, 0);
        EXPECT_FLOAT_EQ(panel->percentBefore(), c.from);
        EXPECT_FLOAT_EQ(panel->percentAfter(), c.to);
        stepSeconds(2.0f);
        EXPECT_FLOAT_EQ(panel->panel().bar->getPercent(), c.to) << c.before << "+" << c.collected;
        EXPECT_EQ(panel->panel().counter->getString(), c.shown);
        EXPECT_EQ(panel->panel().badge->isVisible(), c.badge);
        panel->removeFromParent();
    }
}

TEST_F(WishWheel, TheHudCounterCountsTheLevelsTicketsWhileTheWheelRuns)
{
    engine::Node* layout = engine::CSLoader::createNode("layouts/wheels/wish_wheel_counter.csb");
    scene->addChild(layout);
    // Tickets left over from an earlier level; attaching the counter must start again from zero.
    NodeWishWheelTicketCounter::count = 4;
    NodeWishWheelTicketCounter* counter = NodeWishWheelTicketCounter::create();
    counter->attachToLayout(layout, scene);
    EXPECT_EQ(NodeWishWheelTicketCounter::count, 0);
    EXPECT_TRUE(layout->isVisible());
    counter->flyTickets(engine::Vec2(100, 100), 3);
    // The count rises at once, while the label is read only after the flight has had time to end.
    EXPECT_EQ(NodeWishWheelTicketCounter::count, 3);
    stepSeconds(1.5f);
    EXPECT_EQ(buttonText(layout), "x3");
    LayerWishWheel::endTime = gameClockSeconds() - 1;
    counter->updateVisibility();
    EXPECT_FALSE(layout->isVisible());
}

TEST_F(WishWheel, TheIconCountsSpinsAndOpensTheWheel)
{
    // 25 tickets at ten a spin make two spins; the 9 set below make none, and the icon picks that
    // up by itself as time passes.
    setSavedInt("wwt", 25);
    engine::Node* layout = engine::CSLoader::createNode("layouts/wheels/wish_wheel_icon.csb");
    scene->addChild(layout);
    NodeWishWheelIcon* icon = NodeWishWheelIcon::create();
    icon->attachToLayout(layout, scene);
    EXPECT_TRUE(layout->isVisible());
    EXPECT_EQ(buttonText(layout->findChildByName(name(346))), "2");
    setSavedInt("wwt", 9);
    stepSeconds(1.0f);
    EXPECT_FALSE(layout->findChildByName(name(346))->isVisible());
    tapNode(layout->findChildByName(name(50)));
    EXPECT_NE(dynamic_cast<LayerWishWheel*>(scene->getChildByName(name(3446))), nullptr);
}

} // namespace
