/*
 * Drives the magic pair popup through taps and short time steps, then checks what it saved, what
 * it shows and which layer it puts on the scene next. A test writes the level, the finish flag or
 * the tickets into the saved settings first and opens the popup afterwards, because opening plays
 * whatever step those values leave open. Delays are pinned by one check just before the moment and
 * one just after it. stepSeconds runs the frames, while the clock behind the countdowns stands
 * still until engine::Clock::advance moves it.
 */
#include "events/minigames/LayerMagicPair.h"

#include "MiniGamesTestSupport.h"
#include "common/SavedSettings.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerMagicPairBoard.h"
#include "events/minigames/LayerMagicPairRestart.h"
#include "events/minigames/LayerMagicPairShop.h"
#include "events/minigames/MagicPairIcon.h"
#include "level_flow/LayerRewardList2.h"
#include "level_flow/LayerRewardList3.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"

namespace {

class MagicPairPopupTest : public minigames_test::MiniGameTest {
protected:
    // The base setup resets the event's end time to -1, so the run has to be started after it; the
    // other way round the reset would wipe the run.
    void SetUp() override
    {
        MiniGameTest::SetUp();
        startMagicPair();
    }
    // openOn gives null while the scene already holds the popup, and `popup` is then null too, so
    // panel() and the helpers built on it need the old popup to be gone first.
    LayerMagicPair* open()
    {
        popup = LayerMagicPair::openOn(scene);
        return popup;
    }
    engine::Node* panel() const { return popup->panel(); }
    engine::ui::Widget* button(int entry) const { return dynamic_cast<engine::ui::Widget*>(named(panel(), entry)); }
    engine::ui::Widget* playButton() const { return button(151); }
    float barPercent() const
    {
        return named(panel(), 1768)->getChildByName<engine::ui::LoadingBar*>("bar")->getPercent();
    }
    // Writes the settings behind the popup's back, so it belongs before open(). `finished` means
    // the level is won but the path has not moved on from it yet.
    static void setPath(int level, bool finished)
    {
        setSavedInt("magicpair_level", level);
        setSavedInt("magicpair_level_finish", finished ? 1 : 0);
    }

    LayerMagicPair* popup = nullptr;
};

TEST_F(MagicPairPopupTest, TheIconShowsTheCountdownAndTheLevelsTheTicketsPayFor)
{
    engine::Node* layout = loadLayout(2057);
    MagicPairIcon* icon = MagicPairIcon::create();
    icon->attachToLayout(layout, scene);
    engine::Node* iconButton = named(layout, 50);
    EXPECT_EQ(scene->getChildByName("MagicPairIcon"), icon);
    EXPECT_TRUE(layout->isVisible());
    EXPECT_EQ(labelText(textLabelOf(named(iconButton, 25))), "2d 00:00:00");
    // A first run's 30 tickets pay exactly for level 1.
    EXPECT_TRUE(named(iconButton, 346)->isVisible());
    EXPECT_EQ(labelText(textLabelOf(named(iconButton, 346))), "1");

    tapNode(iconButton);
    auto* opened = dynamic_cast<LayerMagicPair*>(scene->getChildByName(stringTableEntry(2070)));
    ASSERT_NE(opened, nullptr);
    // With the popup already on the scene a second opening is refused, not stacked on top.
    EXPECT_EQ(LayerMagicPair::openOn(scene), nullptr);
    EXPECT_EQ(countOfType<LayerMagicPair>(scene), 1);

    // 29 tickets no longer pay the 30 of level 1, so the level number must hide; the layout itself
    // hides because the whole run time has passed. The one-second step gives the icon its next
    // update.
    setSavedInt("magicpair_run_ticket", 29);
    engine::Clock::advance(LayerMagicPair::kRunSeconds);
    stepSeconds(1.0f);
    EXPECT_FALSE(layout->isVisible());
    EXPECT_FALSE(named(iconButton, 346)->isVisible());
}

TEST_F(MagicPairPopupTest, PlayWithTooFewTicketsOnlyOpensTheShop)
{
    setSavedInt("magicpair_run_ticket", 29);
    open();
    EXPECT_TRUE(named(panel(), 2042)->isVisible());
    tapNode(playButton());
    EXPECT_NE(dynamic_cast<LayerMagicPairShop*>(scene->getChildByName("LayerMagicPairShop")), nullptr);
    EXPECT_EQ(LayerMagicPair::ticket(), 29);
    EXPECT_TRUE(playButton()->isEnabled());
}

// The tickets go at the tap, long before the board comes: 2.9 s later there is no board, at 3.05 s
// there is. Both buttons are off meanwhile, so the level cannot be paid twice. The popup is gone
// by 3.45 s without posting "check_show_layer", since the board takes its place and the home map
// must not go on yet.
TEST_F(MagicPairPopupTest, PlayPaysTheLevelAndOpensTheBoardThreeSecondsLater)
{
    int* checks = countPosts("check_show_layer");
    open();
    EXPECT_EQ(labelText(textLabelOf(named(panel(), 2046))), "30");
    EXPECT_EQ(labelText(named(panel(), 1581)), getStringById(508) + " 30");
    tapNode(playButton());
    EXPECT_EQ(LayerMagicPair::ticket(), 0);
    EXPECT_FALSE(button(4)->isEnabled());
    EXPECT_FALSE(playButton()->isEnabled());
    stepSeconds(2.9f);
    EXPECT_EQ(scene->getChildByName(stringTableEntry(2089)), nullptr);
    stepSeconds(0.15f);
    EXPECT_NE(dynamic_cast<LayerMagicPairBoard*>(scene->getChildByName(stringTableEntry(2089))), nullptr);
    stepSeconds(0.4f);
    EXPECT_EQ(countOfType<LayerMagicPair>(scene), 0);
    EXPECT_EQ(*checks, 0);
    EXPECT_EQ(LayerMagicPair::level(), 1);
}

TEST_F(MagicPairPopupTest, TheCloseButtonLetsTheHomeMapGoOnAThirdOfASecondLater)
{
    int* checks = countPosts("check_show_layer");
    open();
    tapNode(button(4));
    stepSeconds(0.25f);
    EXPECT_EQ(*checks, 0);
    stepSeconds(0.15f);
    EXPECT_EQ(*checks, 1);
    EXPECT_EQ(countOfType<LayerMagicPair>(scene), 0);
}

// Level 3 stays saved until about one second after opening, then becomes 4 with the finish flag
// cleared. The bar runs from 30 to 38 after that, and play is enabled again only when the path has
// arrived. Stations count from 0, so the finished level 3 is station 2.
TEST_F(MagicPairPopupTest, AFinishedOddLevelMovesThePathOnToTheNextStation)
{
    setPath(3, true);
    open();
    EXPECT_FALSE(playButton()->isEnabled());
    EXPECT_FLOAT_EQ(barPercent(), 30.0f);
    stepSeconds(0.9f);
    EXPECT_EQ(LayerMagicPair::level(), 3);
    stepSeconds(0.2f);
    EXPECT_EQ(LayerMagicPair::level(), 4);
    EXPECT_FALSE(LayerMagicPair::isLevelFinished());
    stepSeconds(0.55f);
    EXPECT_FLOAT_EQ(barPercent(), 38.0f);
    EXPECT_TRUE(playButton()->isEnabled());
    EXPECT_EQ(popup->stationTimeline(2)->getCurrentFrame(), 40);
}

// The bar halts at 48, between the stations, while the chest opens two seconds in.
TEST_F(MagicPairPopupTest, AFinishedLevelFourOpensItsChestAndMovesOnAfterIt)
{
    setPath(4, true);
    open();
    stepSeconds(1.9f);
    EXPECT_EQ(childOfType<LayerRewardList2>(scene), nullptr);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(barPercent(), 48.0f);
    auto* chest = childOfType<LayerRewardList2>(scene);
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->drops().size(), 2u);
    EXPECT_EQ(chest->drops()[0].kind, kItemCoins);
    EXPECT_EQ(chest->drops()[0].count, 5000);
    EXPECT_EQ(chest->drops()[1].kind, kItemGlowworms);
    EXPECT_EQ(chest->drops()[1].count, 2);
    EXPECT_FALSE(playButton()->isEnabled());
    // The path waits 5.35 s for the chest's show, and the bar then needs about half a second more
    // to reach level 5 at 55.
    stepSeconds(5.35f + 0.55f);
    EXPECT_FLOAT_EQ(barPercent(), 55.0f);
    EXPECT_TRUE(playButton()->isEnabled());
    EXPECT_EQ(LayerMagicPair::level(), 5);
}

// Level 8 has no next station, so the level stays 8 through the chest and the wait for the restart
// popup. Only the tap there sets it to 1, returns the bar to 5 and rewinds the stations. The
// tickets are not part of the path: 77 before, 77 after.
TEST_F(MagicPairPopupTest, AfterLevelEightTheRestartPopupSetsThePathBackToLevelOne)
{
    setPath(8, true);
    setSavedInt("magicpair_run_ticket", 77);
    open();
    stepSeconds(2.05f);
    auto* chest = childOfType<LayerRewardList3>(scene);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->drops()[0].amount, 10000);
    EXPECT_EQ(chest->drops()[0].start, engine::Vec2(-1000.0f, -1000.0f));
    // The chest came at about 2 s and its show takes 5.35 s: at 7.25 s the restart is still
    // missing, at 7.45 s it is there.
    stepSeconds(5.2f);
    EXPECT_EQ(childOfType<LayerMagicPairRestart>(scene), nullptr);
    stepSeconds(0.2f);
    auto* restart = childOfType<LayerMagicPairRestart>(scene);
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(LayerMagicPair::level(), 8);
    tapNode(named(restart->panel(), 212));
    EXPECT_EQ(LayerMagicPair::level(), 1);
    EXPECT_FLOAT_EQ(barPercent(), 5.0f);
    EXPECT_EQ(popup->stationTimeline(7)->getCurrentFrame(), 0);
    EXPECT_EQ(LayerMagicPair::ticket(), 77);
}

TEST_F(MagicPairPopupTest, AChestSavedButNotYetShownOpensWhenThePopupComesBack)
{
    setPath(4, true);
    open();
    // This falls into the gap between two moments: the level is saved as 5 at about 1 s, the chest
    // shows at 2 s. Closing here leaves a chest that only the saved game knows of.
    stepSeconds(1.2f);
    EXPECT_EQ(LayerMagicPair::level(), 5);
    tapNode(button(4));
    stepSeconds(1.0f);
    EXPECT_EQ(childOfType<LayerRewardList2>(scene), nullptr);

    restartSavedGame();
    open();
    auto* chest = childOfType<LayerRewardList2>(scene);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->drops()[0].count, 5000);
    EXPECT_EQ(countOfType<LayerRewardList2>(scene), 1);
    // Closing and opening once more must not bring a second chest, as the first has been shown.
    tapNode(button(4));
    stepSeconds(1.0f);
    open();
    EXPECT_EQ(countOfType<LayerRewardList2>(scene), 1);
}

TEST_F(MagicPairPopupTest, ARestartSavedButNotYetShownOpensWhenThePopupComesBack)
{
    setPath(8, true);
    open();
    stepSeconds(3.0f);
    auto* chest = childOfType<LayerRewardList3>(scene);
    ASSERT_NE(chest, nullptr);
    // Read while the chest is still showing, so the later comparison proves that its 10000 coins
    // arrive without the popup.
    const int coins = ItemCoins::coins();
    // The chest's show holds the screen; the popup goes under it (its scene went) before the
    // restart comes.
    popup->removeFromParent();
    stepSeconds(5.0f);
    EXPECT_EQ(childOfType<LayerRewardList3>(scene), nullptr) << "the chest's show has ended";
    EXPECT_EQ(ItemCoins::coins(), coins + 10000);
    EXPECT_EQ(childOfType<LayerMagicPairRestart>(scene), nullptr);
    EXPECT_EQ(LayerMagicPair::level(), 8);
    // The restart opens at once this time, and the chest, already paid, does not come back.
    open();
    ASSERT_NE(childOfType<LayerMagicPairRestart>(scene), nullptr);
    EXPECT_EQ(countOfType<LayerRewardList3>(scene), 0);
}

} // namespace
