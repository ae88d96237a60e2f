/*
 * Runs the dream dash map against saved progress: how many boards are cleared, whether a board was
 * just cleared and whether the grand prize is due. That state has to be saved before the map is
 * created, because the map reads it and clears the one-time flags as it appears. Tests that look
 * at the moment of appearing create the map themselves, while open() also lets the opening pass.
 * Taps are judged by SceneHome::layerToShow, by the nodes left in the scene and by the posted
 * notifications.
 */
#include "DiceTestSupport.h"
#include "common/StringTable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerDreamDashMap.h"
#include "events/dice/LayerDreamHelp.h"
#include "events/dice/LayerDreamSale.h"
#include "stores/EventClock.h"
#include "stores/ItemCoins.h"

namespace {

using engine::test::stepUntil;

class DreamDashMapTest : public dice_test::DiceTest {
protected:
    void SetUp() override
    {
        // The base set-up starts a fresh saved game, so the level and the guide flag have to be
        // written after it.
        DiceTest::SetUp();
        setLevel(20);
        LayerDreamDash::ParseData();
        // Marks the guide as already shown; otherwise it would run and hide the close bar in every
        // test.
        setSavedBool("showDreamDashLevelGuide", true);
    }
    LayerDreamDashMap* open()
    {
        map = LayerDreamDashMap::create();
        scene->addChild(map, 0, stringTableEntry(LayerDreamDashMap::kNodeNameEntry));
        stepSeconds(1.3f);
        return map;
    }
    // Sets the number of boards cleared in series 1. Call it before the map is created.
    static void clear(int boards)
    {
        setSavedInt("dice_index", 1);
        setSavedInt("dice_level_1", boards);
    }
    // Looks at direct children only and gives the first of the type, or null. Which parent finds a
    // popup therefore tells where it was added.
    template <typename T>
    T* childOf(engine::Node* parent) const
    {
        for (engine::Node* node : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node)) {
                return found;
            }
        }
        return nullptr;
    }

    LayerDreamDashMap* map = nullptr;
};

TEST_F(DreamDashMapTest, TheBoardsShowWhatTheSeriesClearedAndOnlyTheNextOneOpens)
{
    clear(2);
    open();
    // A cleared board rests at frame 110, the next one to play at 195 and a locked one at 0.
    const int frames[] = {110, 110, 195, 0, 0};
    for (int k = 1; k <= LayerDreamDashMap::kBoards; ++k) {
        EXPECT_EQ(map->boardTimeline(k)->getCurrentFrame(), frames[k - 1]) << k;
        EXPECT_EQ(map->boardButton(k)->isEnabled(), k <= 3) << k;
    }
    EXPECT_EQ(map->prizeLabel()->getString(), "60000");

    const int soundsBefore = soundCount("tf_win_pet");
    // A cleared board can be tapped and makes a sound, but chooses no layer. Only board 3, the
    // next one, sets the layer and closes the map.
    tapNode(map->boardButton(1));
    EXPECT_EQ(soundCount("tf_win_pet"), soundsBefore + 1);
    EXPECT_EQ(SceneHome::layerToShow, static_cast<ELayers>(-1));
    tapNode(map->boardButton(3));
    EXPECT_EQ(SceneHome::layerToShow, kLayerDreamDash);
    stepSeconds(0.5f);
    EXPECT_FALSE(inScene(map));
}

TEST_F(DreamDashMapTest, TheGrandPrizeIsPaidOnceWithACountingPopup)
{
    clear(0);
    setSavedBool("bCompleteAllBoards", true);
    const int coins = ItemCoins::coins();
    // open() would step past the moment that matters here: the coins are paid and the flag cleared
    // before any time passes, so ending the process during the popup can neither lose the prize
    // nor pay it twice.
    map = LayerDreamDashMap::create();
    scene->addChild(map);
    EXPECT_EQ(ItemCoins::coins(), coins + 60000);
    // With true as the default, a false result proves that the flag was written and not merely
    // missing.
    EXPECT_FALSE(getSavedBool("bCompleteAllBoards", true));
    EXPECT_EQ(map->congratulation(), nullptr);
    stepSeconds(0.4f);
    ASSERT_NE(map->congratulation(), nullptr);
    EXPECT_TRUE(map->isCounting());
    auto* button = map->congratulation()->findChildByName(stringTableEntry(276));
    // The button stays hidden until the count has ended, so the popup cannot be closed halfway.
    EXPECT_FALSE(button->isVisible());
    ASSERT_GT(stepUntil([this] { return !map->isCounting(); }, 600), 0);
    EXPECT_EQ(map->shownScore(), 60000);
    auto* score = dynamic_cast<engine::ui::TextBMFont*>(map->congratulation()->findChildByName(stringTableEntry(721)));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "60000");
    EXPECT_TRUE(button->isVisible());

    stepSeconds(0.5f);
    tapNode(button);
    stepSeconds(0.4f);
    EXPECT_EQ(map->congratulation(), nullptr);
    ASSERT_NE(map->finalPopup(), nullptr);
    stepSeconds(0.7f);
    // The first popup has made way for a second one, whose button has the same name entry; it is
    // looked up under the new popup.
    tapNode(map->finalPopup()->findChildByName(stringTableEntry(276)));
    stepSeconds(0.6f);
    EXPECT_EQ(map->finalPopup(), nullptr);

    // A map opened later, or after a restart, has nothing left to pay.
    map->removeFromParent();
    restartProcess();
    open();
    EXPECT_EQ(map->congratulation(), nullptr);
    EXPECT_EQ(ItemCoins::coins(), coins + 60000);
}

TEST_F(DreamDashMapTest, TheCountUpTakesSixthsThenHalvesThenLands)
{
    clear(0);
    open();
    map->showCongratulation();
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        // Stepped by hand, with no scene steps between, so that each value can be seen.
        map->countStep(0.04f);
        shown.push_back(map->shownScore());
    }
    // Each step adds a sixth of what is left, in whole numbers: 10000, then 50000 / 6 = 8333, then
    // 41667 / 6 = 6944. Sixths alone would stop at 59995, because 5 / 6 is 0, so the end needs
    // another rule to reach 60000.
    EXPECT_EQ(shown, (std::vector<int>{10000, 18333, 25277}));
    ASSERT_GT(stepUntil([this] { return !map->isCounting(); }, 600), 0);
    EXPECT_EQ(map->shownScore(), 60000);
}

TEST_F(DreamDashMapTest, TheGuideRunsOnTheFirstShowingEverOnly)
{
    setSavedBool("showDreamDashLevelGuide", false);
    clear(0);
    open();
    EXPECT_TRUE(map->guideNode()->isVisible());
    EXPECT_FALSE(map->closeBar()->isVisible());
    // Saved as soon as the guide appears and not when it is finished, so a guide that is broken
    // off does not come back.
    EXPECT_TRUE(getSavedBool("showDreamDashLevelGuide", false));
    stepSeconds(1.2f);
    // The guide covers the map, and board 1 is lifted one above it to stay in front.
    EXPECT_EQ(map->guideNode()->getLocalZOrder(), 14);
    EXPECT_EQ(map->boardNode(1)->getLocalZOrder(), 15);
    map->removeFromParent();

    open();
    EXPECT_FALSE(map->guideNode()->isVisible());
    EXPECT_TRUE(map->closeBar()->isVisible());
}

TEST_F(DreamDashMapTest, TheCountdownShowsTheEventsTimeAndZeroOnceItEnded)
{
    open();
    EXPECT_EQ(map->countdownLabel()->getString(), formatCountdown(LayerDreamDash::secondsLeft()));
    EXPECT_GT(getSavedInt("dream_showtime", 0), 0);
    // Moves the clock past the end of the run; the step after it gives the label time to refresh.
    // secondsLeft() then gives -1, which the label has to show as zero.
    advance(LayerDreamDash::kRunSeconds + 10);
    stepSeconds(1.0f);
    EXPECT_EQ(LayerDreamDash::secondsLeft(), -1);
    EXPECT_EQ(map->countdownLabel()->getString(), formatCountdown(0));
}

TEST_F(DreamDashMapTest, TheFirstShowingIsStampedOnce)
{
    // An existing stamp must survive a later showing.
    setSavedInt("dream_showtime", 1234);
    open();
    EXPECT_EQ(getSavedInt("dream_showtime", 0), 1234);
}

TEST_F(DreamDashMapTest, AClearedBoardAnimatesAndUnlocksTheNextOne)
{
    clear(2);
    // One board was cleared before and two are now, so board 2 is the one to animate.
    setSavedInt("dice_level_old", 1);
    setSavedBool("showDiceLevelAni", true);
    map = LayerDreamDashMap::create();
    scene->addChild(map);
    EXPECT_FALSE(getSavedBool("showDiceLevelAni", true));
    // Board 3 opens only after board 2 has played to its end, although the saved count already
    // allows it.
    EXPECT_FALSE(map->boardButton(3)->isEnabled());
    EXPECT_EQ(map->boardTimeline(2)->getEndFrame(), 110);
    stepSeconds(2.2f);
    EXPECT_EQ(map->boardTimeline(3)->getCurrentFrame(), 195);
    EXPECT_TRUE(map->boardButton(3)->isEnabled());
    EXPECT_FALSE(map->boardButton(4)->isEnabled());
}

TEST_F(DreamDashMapTest, WithEveryBoardClearedNoSixthBoardIsUnlocked)
{
    // Board 5 is the one that animates here, and the step that unlocks the next board has none to
    // unlock.
    clear(5);
    setSavedInt("dice_level_old", 4);
    setSavedBool("showDiceLevelAni", true);
    open();
    stepSeconds(2.5f);
    EXPECT_EQ(map->boardTimeline(5)->getCurrentFrame(), 110);
    // Shown again, every board stands cleared and none is next.
    map->removeFromParent();
    open();
    for (int k = 1; k <= LayerDreamDashMap::kBoards; ++k) {
        EXPECT_EQ(map->boardTimeline(k)->getCurrentFrame(), 110) << k;
        tapNode(map->boardButton(k));
    }
    EXPECT_EQ(SceneHome::layerToShow, static_cast<ELayers>(-1));
}

TEST_F(DreamDashMapTest, TheSaleHelpAndCloseButtons)
{
    // Counting starts before the map opens, so the final 1 also shows that the opening, the sale
    // and the help post nothing.
    int* chain = countPosts("check_show_layer");
    open();
    tapNode(map->layoutNode()->findChildByName(stringTableEntry(229)));
    LayerDreamSale* sale = childOf<LayerDreamSale>(map);
    ASSERT_NE(sale, nullptr);
    // Taken away so that the popup does not lie over the next button.
    sale->removeFromParent();
    tapNode(map->layoutNode()->findChildByName(stringTableEntry(243)));
    LayerDreamHelp* help = childOf<LayerDreamHelp>(scene);
    ASSERT_NE(help, nullptr);
    help->removeFromParent();
    tapNode(map->layoutNode()->findChildByName(stringTableEntry(228)));
    stepSeconds(0.5f);
    EXPECT_FALSE(inScene(map));
    EXPECT_EQ(*chain, 1);
}

// The dream dash screen's close opens the map over it and leaves the screen under it; the map's
// close goes back to the home map and takes the screen along, or the two would open each other
// for good.
TEST_F(DreamDashMapTest, TheMapsCloseTakesTheScreenLeftUnderItAlong)
{
    auto* dash = LayerDreamDash::create();
    // The screen gets its usual node name, so that it can be found by that name; the last check
    // uses the same one.
    scene->addChild(dash, 0, stringTableEntry(LayerDreamDash::kNodeNameEntry));
    open();
    EXPECT_TRUE(inScene(dash));
    tapNode(map->layoutNode()->findChildByName(stringTableEntry(228)));
    stepSeconds(0.5f);
    EXPECT_FALSE(inScene(map));
    EXPECT_FALSE(inScene(dash));
    EXPECT_EQ(scene->getChildByName(stringTableEntry(LayerDreamDash::kNodeNameEntry)), nullptr);
}

} // namespace
