/*
 * Sets the dice events' end times against the game clock, runs a home map and looks at what it
 * shows: icons in their layout slots, screens opened by a tap, and screens the popup chain opens
 * after a win. The run helpers write the state the map goes by; the tests that tap or follow the
 * chain call them before runHome, so the map meets running events on entry. Screens are recognised
 * by their child name, or by type where a board is added without one.
 */
#include <string>

#include "HubTestSupport.h"
#include "common/SavedSettings.h"
#include "engine/platform/UserDefault.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerDreamDashMap.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerMonopoly.h"
#include "events/dice/MonopolyIcon.h"
#include "stores/EventClock.h"

namespace {

// The home map's slots of the dice events' icons (string-table entries).
constexpr int kMonopolySlot = 128;
constexpr int kDreamDashSlot = 130;
constexpr int kJigsawSlot = 135;
constexpr int kAsiaSlot = 136;

int now()
{
    return gameClockSeconds();
}

void runMonopoly(int left)
{
    storeEventEndTime(LayerMonopoly::endTime, LayerMonopoly::kEndTimeKey, now() + left);
}

void runJigsaw()
{
    storeEventEndTime(LayerJigsawEvent::endTime, LayerJigsawEvent::kEndTimeKey, now() + 5000);
}

void runDreamDash(int left)
{
    storeEventEndTime(LayerDreamDash::endTime, LayerDreamDash::kEndTimeKey, now() + left);
}

// Saves a config of kSlots numbers joined by '*': a zero, the dice, then zeros. With runAsia(2)
// the text begins "0*2*0". The list held in configs is cleared after the save, so that a list left
// from before does not stand in for the new text.
void runAsia(int dice)
{
    std::string config = std::to_string(0) + "*" + std::to_string(dice);
    // Starts at 2 because the first two fields are already written. Each turn puts the separator
    // before its zero, so the text ends without one.
    for (std::size_t i = 2; i < LayerAsiaJourney::kSlots; ++i) {
        config += "*0";
    }
    engine::UserDefault::getInstance()->setStringForKey("asiajourney_config", config);
    LayerAsiaJourney::configs.clear();
    storeEventEndTime(LayerAsiaJourney::endTime, LayerAsiaJourney::kEndTimeKey, now() + 5000);
}

class DiceEventsOnTheMapTest : public hub_test::HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // Below every event's first level: the rotation starts nothing of its own.
        setLevel(12);
    }
    template <typename T>
    static int screens(SceneHome* home)
    {
        // Counts direct children by type, which also finds a board that was added without a name.
        // A count rather than a yes or no lets a test notice the same screen opened twice.
        int count = 0;
        for (engine::Node* child : home->getChildren()) {
            count += dynamic_cast<T*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }
};

TEST_F(DiceEventsOnTheMapTest, EachDiceIconShowsOnlyWhileItsEventRuns)
{
    SceneHome* home = runHome();
    for (int slot : {kMonopolySlot, kDreamDashSlot, kJigsawSlot, kAsiaSlot}) {
        EXPECT_FALSE(home->layoutNode(slot)->isVisible()) << slot;
    }
    runMonopoly(300000);
    runJigsaw();
    runDreamDash(300000);
    runAsia(0);
    // The events start while the map is already up, so the icons have to appear through the map's
    // running updates and not through its set-up on entry.
    stepSeconds(1.0f);
    for (int slot : {kMonopolySlot, kDreamDashSlot, kJigsawSlot, kAsiaSlot}) {
        EXPECT_TRUE(home->layoutNode(slot)->isVisible()) << slot;
    }
    // The icons took their places in the left column.
    home->layoutLeftIcons();
    EXPECT_NE(home->layoutNode(kMonopolySlot)->getPosition(), home->layoutNode(kJigsawSlot)->getPosition());
}

TEST_F(DiceEventsOnTheMapTest, TheIconsOpenTheirScreens)
{
    runMonopoly(300000);
    runJigsaw();
    // Past the jigsaw's guides, which would hold the map for the jigsaw icon alone.
    LayerJigsawEvent::setGuideStep(3);
    runAsia(0);
    SceneHome* home = runHome();
    stepSeconds(0.6f);
    // Each screen covers the map: it goes before the next icon is tapped.
    tapNode(home->layoutNode(kMonopolySlot)->findChildByName(name(50)));
    EXPECT_EQ(screens<LayerMonopoly>(home), 1);
    home->removeChildByName(MonopolyIcon::kBoardName);
    tapNode(home->layoutNode(kJigsawSlot)->findChildByName(name(50)));
    EXPECT_NE(dynamic_cast<LayerJigsawEvent*>(home->getChildByName(name(182))), nullptr);
    home->removeChildByName(name(182));
    tapNode(home->layoutNode(kAsiaSlot)->findChildByName(name(50)));
    EXPECT_NE(dynamic_cast<LayerAsiaJourney*>(home->getChildByName(name(183))), nullptr);
}

TEST_F(DiceEventsOnTheMapTest, TheDreamDashIconOpensTheMapUntilItsGuideWasShown)
{
    runDreamDash(300000);
    SceneHome* home = runHome();
    stepSeconds(0.6f);
    tapNode(home->layoutNode(kDreamDashSlot)->findChildByName(name(50)));
    EXPECT_NE(dynamic_cast<LayerDreamDashMap*>(home->getChildByName(name(170))), nullptr);
}

struct ChainCase {
    const char* event;
    // A plain function pointer: the lambdas in the table convert to it because they capture
    // nothing. A start that needs a number has to hold it as a constant.
    void (*start)();
    int screenEntry; // -1: a board added without a name
};

class DiceEventsInTheChain : public DiceEventsOnTheMapTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(DiceEventsInTheChain, AfterAWinTheChainOpensTheEventThatIsDue)
{
    GetParam().start();
    SceneHome* home = runHome(kEnterAfterWin);
    stepSeconds(0.6f);
    if (GetParam().screenEntry >= 0) {
        EXPECT_NE(home->getChildByName(name(GetParam().screenEntry)), nullptr) << GetParam().event;
    } else {
        EXPECT_EQ(screens<LayerMonopoly>(home), 1) << GetParam().event;
    }
    // The fixture puts this count back to 0 before the test, so 1 means the chain counted one
    // popup for this entry.
    EXPECT_EQ(SceneHome::showLayerTimes, 1) << GetParam().event;
}

TEST_P(DiceEventsInTheChain, AtStartUpNoDiceEventOpensByItself)
{
    GetParam().start();
    SceneHome* home = runHome(kEnterAtStartUp);
    stepSeconds(0.6f);
    // A board without a name cannot be looked up by entry, so that case rests on the count by type
    // below, which is checked for the other cases as well.
    if (GetParam().screenEntry >= 0) {
        EXPECT_EQ(home->getChildByName(name(GetParam().screenEntry)), nullptr) << GetParam().event;
    }
    EXPECT_EQ(screens<LayerMonopoly>(home), 0) << GetParam().event;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DiceEventsInTheChain,
    ::testing::Values(ChainCase{"monopoly", [] { runMonopoly(300000); }, -1},
                      // A fresh dream dash opens its map, whose guide has not been shown yet.
                      ChainCase{"dream dash", [] { runDreamDash(LayerDreamDash::kRunSeconds - 5); }, 170},
                      // More than one die to throw, never opened by itself before.
                      ChainCase{"asia journey", [] { runAsia(2); }, 183}));

TEST_F(DiceEventsOnTheMapTest, AnEndedAsiaJourneyDoesNotOpenByItselfWhateverDiceItLeft)
{
    runAsia(5);
    // Must follow runAsia, which stores an end 5000 seconds ahead. This replaces it with one 10
    // seconds past while the config keeps its five dice, so the end time alone decides.
    storeEventEndTime(LayerAsiaJourney::endTime, LayerAsiaJourney::kEndTimeKey, now() - 10);
    SceneHome* home = runHome(kEnterAfterWin);
    stepSeconds(0.6f);
    EXPECT_EQ(home->getChildByName(name(183)), nullptr);
}

} // namespace
