/*
 * Follows event tickets from a level to the saved total. A counter node adds tickets to a static
 * count while the level is played, and an intro panel moves that count into the saved tickets and
 * then animates a bar from the old progress to the new. The tests check that the numbers change at
 * once while labels, bar and marker catch up later.
 */
#include "events/minigames/LayerMagicPairIntro.h"
#include "events/minigames/LayerMonkeyRunIntro.h"
#include "events/minigames/NodeMagicPairTickets.h"
#include "events/minigames/NodeMonkeyRunTickets.h"

#include "MiniGamesTestSupport.h"
#include "common/SavedSettings.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

class EventTicketsTest : public minigames_test::MiniGameTest {
protected:
    // The panel's first child is taken to be its layout, so the helpers need a panel that has one.
    engine::Node* group(engine::Node* panel) const { return named(panel->getChildren().front(), 692); }
    float barPercent(engine::Node* panel) const
    {
        return dynamic_cast<engine::ui::LoadingBar*>(named(group(panel), 344))->getPercent();
    }
    std::string progress(engine::Node* panel) const { return labelText(named(group(panel), 342)); }
    std::string levels(engine::Node* panel) const { return labelText(textLabelOf(named(group(panel), 346))); }
    engine::Node* marker(engine::Node* panel) const { return childByEntries(group(panel), {349, 350}); }
};

TEST_F(EventTicketsTest, TheCounterCountsAFlightAtOnceAndShowsItWhenTheTicketLands)
{
    engine::Node* layout = loadLayout(2091);
    auto* counter = NodeMagicPairTickets::create();
    // Set between create and attach to show that attaching drops tickets left over from before.
    NodeMagicPairTickets::count = 9;
    counter->attachToLayout(layout, scene);
    EXPECT_FALSE(layout->isVisible());
    EXPECT_EQ(labelText(textLabelOf(layout)), "x0");
    EXPECT_EQ(NodeMagicPairTickets::count, 0);

    startMagicPair();
    // Starting the event does not show the counter by itself here; the test asks for the refresh.
    counter->updateVisibility();
    EXPECT_TRUE(layout->isVisible());
    counter->flyTickets(engine::Vec2(100, 900), 5);
    // Credited at take-off, so the count is complete even while tickets are in the air. The label
    // follows on landing, between 1.3 and 1.4 s.
    EXPECT_EQ(NodeMagicPairTickets::count, 5);
    stepSeconds(1.3f);
    EXPECT_EQ(labelText(textLabelOf(layout)), "x0");
    stepSeconds(0.1f);
    EXPECT_EQ(labelText(textLabelOf(layout)), "x5");

    // The monkey run's tickets fly in half the time.
    engine::Node* monkeyLayout = loadLayout(2173);
    auto* monkey = NodeMonkeyRunTickets::create();
    monkey->attachToLayout(monkeyLayout, scene);
    monkey->flyTickets(engine::Vec2(100, 900), 2);
    stepSeconds(0.9f);
    EXPECT_EQ(labelText(textLabelOf(monkeyLayout)), "x2");
}

TEST_F(EventTicketsTest, TheMagicPairPanelBanksTheLevelsTicketsOnce)
{
    startMagicPair();
    NodeMagicPairTickets::count = 7;
    auto* panel = LayerMagicPairIntro::create();
    scene->addChild(panel, 10);
    EXPECT_EQ(progress(panel), "0/32");
    EXPECT_FLOAT_EQ(barPercent(panel), 0.0f);
    // The 7 tickets join 30 already saved. Those 30 complete the first step, so the bar shows only
    // the 7 towards the next 32, which is 21.875 percent.
    EXPECT_EQ(LayerMagicPair::ticket(), 37);
    EXPECT_EQ(NodeMagicPairTickets::count, 0);
    EXPECT_NEAR(panel->percentAfter(), 21.875f, 1e-4f);
    stepSeconds(1.55f);
    EXPECT_NEAR(barPercent(panel), 21.875f, 1e-4f);
    EXPECT_NEAR(marker(panel)->getPositionX(), 0.21875f * 222.0f, 1e-3f);
    EXPECT_EQ(progress(panel), "7/32");
    EXPECT_EQ(levels(panel), "1");

    // The won screen may build its panels again: nothing more is banked and nothing moves.
    scene->removeChild(panel);
    // Creating the first panel emptied the count, so this one has nothing to add and its bar
    // starts where it ends.
    auto* again = LayerMagicPairIntro::create();
    scene->addChild(again, 10);
    EXPECT_EQ(LayerMagicPair::ticket(), 37);
    EXPECT_FLOAT_EQ(again->percentBefore(), again->percentAfter());
}

TEST_F(EventTicketsTest, TicketsThatCompleteAStepWrapTheMonkeyRunsBar)
{
    startMonkeyRun();
    // 20 of the first 30 tickets fill two thirds of the bar. Another 20 make 40, which completes
    // that step and leaves 10 of 32, or 31.25 percent.
    setSavedInt("monkey_run_ticket", 20);
    NodeMonkeyRunTickets::count = 20;
    auto* panel = LayerMonkeyRunIntro::create();
    scene->addChild(panel, 10);
    EXPECT_FALSE(named(group(panel), 346)->isVisible());
    EXPECT_NEAR(panel->percentBefore(), 200.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(panel->percentAfter(), 31.25f, 1e-4f);
    // The marker sets off after 0.7 s, reaches the end in a third of a second and starts over.
    stepSeconds(0.7f + 0.3f);
    // From 148 the marker covers the remaining 74 units in a third of a second, so after 0.3 s it
    // is close to the end at 222. A tenth of a second later it has started over.
    EXPECT_GT(marker(panel)->getPositionX(), 200.0f);
    stepSeconds(0.1f);
    EXPECT_LT(marker(panel)->getPositionX(), 60.0f);
    stepSeconds(0.5f);
    EXPECT_NEAR(marker(panel)->getPositionX(), 0.3125f * 222.0f, 1e-3f);
    EXPECT_NEAR(barPercent(panel), 31.25f, 1e-4f);
    // The step badge was hidden while no step was complete and appears once the bar has wrapped.
    EXPECT_TRUE(named(group(panel), 346)->isVisible());
    EXPECT_EQ(levels(panel), "1");
    EXPECT_EQ(progress(panel), "10/32");
    EXPECT_EQ(LayerMonkeyRun::ticket(), 40);
}

} // namespace
