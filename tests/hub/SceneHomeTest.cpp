/*
 * Runs the home map as the live scene and checks what happens between entering it and its first
 * popup: the star flight after a win, the label change, the map opening for touches and the popup
 * chain. The entry type given to runHome selects the path, and the level and star count are set
 * before it. Tests advance time in small steps and look in between, so a check often brackets a
 * moment instead of hitting it. Further tests cover the icon columns, the screens opened by number
 * and the static instance, which has to follow the running map.
 */
#include "hub/SceneHome.h"

#include <string>

#include "HubTestSupport.h"
#include "common/Language.h"
#include "common/SavedSettings.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Text.h"
#include "hub/LayerWatchVideoX2.h"
#include "hub/LayerWatchVideoX2Complete.h"
#include "stores/ItemCoins.h"
#include "stores/ItemStarChest.h"
#include "stores/NodePieceBurst.h"

namespace {

// An entry of the name table, turned into the popup's node name by name().
constexpr int kLevelStartEntry = 187;

class SceneHomeTest : public hub_test::HubTest {
protected:
    std::string label(SceneHome* home) const { return home->levelLabel()->getString(); }
    static std::string levelText(int level) { return getStringById(38) + " " + std::to_string(level); }
    // Counts the children instead of looking one up, because a lookup by name stops at the first
    // match and would hide a second popup.
    int levelStartPopups(SceneHome* home) const
    {
        int count = 0;
        for (engine::Node* child : home->getChildren()) {
            count += child->getName() == name(kLevelStartEntry) ? 1 : 0;
        }
        return count;
    }
    // A finger on the play button, through the whole touch dispatch.
    void tapPlay(SceneHome* home) { tapNode(home->playButton()); }
};

TEST_F(SceneHomeTest, AtStartUpWithoutStarsTheChainRunsHalfASecondAfterTheBuild)
{
    setLevel(12);
    // The listener has to be in place before the map is built, since the message is already
    // expected right after runHome.
    int* itemBought = countPosts("msg_item_bought");
    SceneHome* home = runHome(kEnterAtStartUp);
    EXPECT_EQ(*itemBought, 1);
    EXPECT_EQ(SceneHome::instance, home);
    EXPECT_EQ(label(home), levelText(12));
    // The music starts with the first home map of a new game.
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(LayerSettings::musicId, engine::AudioEngine::getInstance()->backgroundMusicId());

    EXPECT_FALSE(home->isSnowy());
    // 0.45 s and then 0.55 s in total bracket the half second after which the map opens.
    stepSeconds(0.45f);
    EXPECT_FALSE(home->isSnowy());
    stepSeconds(0.1f);
    // Nothing is due at start-up: the map takes touches, and no level-start popup opens by itself.
    EXPECT_TRUE(home->isSnowy());
    EXPECT_EQ(levelStartPopups(home), 0);
}

TEST_F(SceneHomeTest, AfterAThreeStarWinTheStarsFlyRightToLeftThenTheNextLevelAndTheChain)
{
    setLevel(13);
    // Set before the map is built, which decides then which stars it shows.
    StarProgressBar::starsCount = 3;
    int* itemBought = countPosts("msg_item_bought");
    SceneHome* home = runHome(kEnterAfterWin);
    // After a win the message is held back until the map has settled; at start-up it comes with
    // the build.
    EXPECT_EQ(*itemBought, 0);
    // The level is already 13, but the label stays on the level just won until the stars have
    // landed.
    EXPECT_EQ(label(home), levelText(12));
    const engine::Vec2 rise(360.0f, 270.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(home->starNode(i)->isVisible());
        EXPECT_EQ(home->starNode(i)->getPosition(), rise);
    }
    // Star 2 leaves after 0.2 s, star 1 after 0.4 s, star 0 after 0.6 s.
    stepSeconds(0.3f);
    // The samples at 0.3, 0.5 and 0.7 s each fall between two departures, so one star has left
    // while the next still stands at the common point.
    EXPECT_NE(home->starNode(2)->getPosition(), rise);
    EXPECT_EQ(home->starNode(1)->getPosition(), rise);
    stepSeconds(0.2f);
    EXPECT_NE(home->starNode(1)->getPosition(), rise);
    EXPECT_EQ(home->starNode(0)->getPosition(), rise);
    stepSeconds(0.2f);
    EXPECT_NE(home->starNode(0)->getPosition(), rise);
    // Every star rises to its own start point before it flies.
    stepSeconds(0.3f);
    // At 1.0 s star 0 has finished its rise and waits at its own point, so an exact comparison
    // holds.
    EXPECT_EQ(home->starNode(0)->getPosition(), SceneHome::starStartPoint(0));

    // Star 2 lands at 1.48 s, star 1 at 1.93 s, star 0 at 2.38 s.
    stepSeconds(0.5f); // 1.5 s
    // Landings are 0.45 s apart. This sample at 1.5 s is only 0.02 s after the first one, so a
    // change to any earlier step shifts what the counts below see.
    EXPECT_EQ(ItemStarChest::starCount(), 1);
    EXPECT_FALSE(home->starNode(2)->isVisible());
    stepSeconds(0.5f); // 2.0 s
    EXPECT_EQ(ItemStarChest::starCount(), 2);
    EXPECT_EQ(label(home), levelText(12));
    stepSeconds(0.45f); // 2.45 s
    EXPECT_EQ(ItemStarChest::starCount(), 3);
    EXPECT_EQ(StarProgressBar::starsReached(), 0);
    EXPECT_EQ(label(home), levelText(12));
    // A quarter second after the last landing the label moves on with a burst on the button.
    stepSeconds(0.25f);
    // The clock is at 2.70 s, just past 2.38 + 0.25 = 2.63 s.
    EXPECT_EQ(label(home), levelText(13));
    bool burst = false;
    for (engine::Node* child : home->playButton()->getChildren()) {
        burst = burst || dynamic_cast<NodePieceBurst*>(child) != nullptr;
    }
    EXPECT_TRUE(burst);
    EXPECT_FALSE(home->isSnowy());
    // 5/12 s later the map settles: after a win with nothing due, on to the next level.
    stepSeconds(0.45f);
    // 2.38 + 0.25 + 0.42 gives about 3.05 s, and this sample is taken at 3.15 s.
    EXPECT_TRUE(home->isSnowy());
    EXPECT_EQ(*itemBought, 1);
    EXPECT_EQ(levelStartPopups(home), 1);
}

TEST_F(SceneHomeTest, StarsNotWonStayHidden)
{
    setLevel(13);
    StarProgressBar::starsCount = 1;
    SceneHome* home = runHome(kEnterAfterWin);
    EXPECT_TRUE(home->starNode(0)->isVisible());
    EXPECT_FALSE(home->starNode(1)->isVisible());
    EXPECT_FALSE(home->starNode(2)->isVisible());
    // Long enough for a full three-star run to land and settle, so a hidden star that still paid
    // would show in the count.
    stepSeconds(3.0f);
    EXPECT_EQ(ItemStarChest::starCount(), 1);
}

TEST_F(SceneHomeTest, TheLeftColumnPutsEightVisibleIconsToAColumnAndHiddenOnesTakeNoPlace)
{
    setLevel(25); // quests open: the quest widget takes the top place
    SceneHome* home = runHome();
    // The column's order from top to bottom, by layout entry; it is not numeric.
    const int order[] = {123, 129, 127, 128, 126, 125, 130, 124, 131, 132, 134, 133, 135, 136, 137};
    // Ten visible, the sixth and the last four hidden.
    for (int i = 0; i < 15; ++i) {
        home->layoutNode(order[i])->setVisible(i != 5 && i < 11);
    }
    home->layoutLeftIcons();
    // Eight places, 108 apart.
    const float ys[] = {1039, 931, 823, 715, 607, 499, 391, 283};
    int n = 0;
    for (int i = 0; i < 11; ++i) {
        if (i == 5) {
            continue;
        }
        // n counts visible icons only. With i = 5 hidden, i = 6 takes place 5 at (70, 499); i = 9
        // is the ninth visible icon and opens the second column at (190, 1039).
        const engine::Vec2 at = home->layoutNode(order[i])->getPosition();
        EXPECT_EQ(at, engine::Vec2(n < 8 ? 70.0f : 190.0f, ys[n % 8])) << "icon " << order[i];
        ++n;
    }
    EXPECT_EQ(n, 10);
    // A hidden node stands where the next visible one goes.
    EXPECT_EQ(home->layoutNode(order[5])->getPosition(), home->layoutNode(order[6])->getPosition());
}

TEST_F(SceneHomeTest, TheRightColumnStartsHigherWhileQuestsAreClosed)
{
    setLevel(12);
    SceneHome* home = runHome();
    home->layoutNode(145)->setVisible(false);
    home->layoutRightIcons();
    EXPECT_EQ(home->layoutNode(144)->getPosition(), engine::Vec2(650.0f, 1139.0f));
    // Entry 145 is hidden, so 147 moves up to the second place, 108 below the first.
    EXPECT_EQ(home->layoutNode(147)->getPosition(), engine::Vec2(650.0f, 1031.0f));
    // With quests open the column starts at 1039, 100 lower than above: 1039 - 2 * 108 = 823.
    EXPECT_EQ(SceneHome::rightColumnPosition(2, true), engine::Vec2(650.0f, 823.0f));
}

TEST_F(SceneHomeTest, ThePlayButtonOpensTheLevelStartOnceAndOnlyOnceTheShieldIsOff)
{
    setLevel(12);
    SceneHome* home = runHome();
    // The map is not open yet, so this tap must do nothing.
    tapPlay(home);
    EXPECT_EQ(levelStartPopups(home), 0);
    stepSeconds(0.6f);
    ASSERT_TRUE(home->isSnowy());
    tapPlay(home);
    EXPECT_EQ(levelStartPopups(home), 1);
    // One sound for two taps: the early one did not reach the button.
    EXPECT_EQ(soundCount("tf_win_pet"), 1);
    auto* popup = dynamic_cast<LayerLevelStart*>(home->getChildByName(name(kLevelStartEntry)));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->returnToMapOnClose);
    EXPECT_EQ(popup->guideLayer, home->guideLayer());
    // The links go both ways: the popup knows the guide, and the guide knows the popup whose
    // booster it may have to pick.
    EXPECT_EQ(home->guideLayer()->boosterOwner, popup);
    // The popup's own buttons are above the play button; a second open by code finds it by name.
    home->OperandPlayLevelLayer();
    EXPECT_EQ(levelStartPopups(home), 1);
}

TEST_F(SceneHomeTest, APendingQuestRewardHoldsThePlayButtonAndTheChainUntilThePopupCloses)
{
    setLevel(12);
    SceneHome* home = runHome(kEnterAfterWin);
    // Set after the build but before the half second is over, so the first pass of the chain
    // already meets it.
    ItemLevelQuest::willReward = true;
    stepSeconds(0.6f);
    EXPECT_TRUE(home->chainShown());
    EXPECT_FALSE(home->isSnowy());
    // The chain has run but counts no popup as shown, because the pending reward stopped it.
    EXPECT_EQ(SceneHome::showLayerTimes, 0);
    // The reward popup goes: it clears the hold and announces its end.
    ItemLevelQuest::willReward = false;
    // The hold must be cleared first. The announcement runs the next pass at once, as the checks
    // below need no step in between, and that pass would stop again on a flag still set.
    HomePopupChain::announcePopupClosed();
    EXPECT_TRUE(home->isSnowy());
    EXPECT_EQ(levelStartPopups(home), 1);
}

TEST_F(SceneHomeTest, AWatchedDoubleRewardVideoReplacesTheOfferByItsRewardWhichPaysOnce)
{
    setLevel(12);
    SceneHome* home = runHome();
    stepSeconds(0.6f);
    home->addChild(LayerWatchVideoX2::create(), 0, name(167));
    VideoAdBridge::isReady = true;
    VideoAdBridge::requestVideo(kVideoDoubleReward);
    VideoAdBridge::reportVideoWatched();
    stepSeconds(1.1f);
    EXPECT_EQ(home->getChildByName(name(167)), nullptr);
    engine::Node* complete = home->getChildByName("LayerWatchVideoX2Complete");
    ASSERT_NE(complete, nullptr);

    // Read once the reward screen is up, so the difference is what the two taps pay.
    const int coins = ItemCoins::coins();
    stepSeconds(0.4f);
    auto* popup = static_cast<LayerWatchVideoX2Complete*>(complete);
    tapNode(childByEntry(popup->panel(), 212));
    tapNode(childByEntry(popup->panel(), 4));
    EXPECT_EQ(ItemCoins::coins(), coins + 6000);
    // Gives a late second payment time to arrive before the total is compared again.
    stepSeconds(2.0f);
    EXPECT_EQ(ItemCoins::coins(), coins + 6000);
    EXPECT_EQ(home->getChildByName("LayerWatchVideoX2Complete"), nullptr);
}

TEST_F(SceneHomeTest, TheInstanceIsClearedWithItsSceneSoNoDeliveryReachesAGoneMap)
{
    setLevel(12);
    runHome();
    ASSERT_NE(SceneHome::instance, nullptr);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The scene change takes effect in a later frame, so the old map is still there until these
    // steps have run.
    step(2);
    EXPECT_EQ(SceneHome::instance, nullptr);
}

TEST_F(SceneHomeTest, EnteringFromAFlowFadesToANewMapWithTheEntryType)
{
    setLevel(12);
    SceneHome* first = runHome();
    SceneHome::setEnteredFrom(kEnterFromMiniGame);
    // The entry type is recorded at once, while the scene itself changes only after the fade.
    EXPECT_EQ(SceneHome::fromType, kEnterFromMiniGame);
    stepSeconds(0.7f);
    auto* running = dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(running, nullptr);
    // The first map may be gone by now; its pointer is compared and not followed.
    EXPECT_NE(running, first);
    // During the fade both maps exist, so the old one, leaving after the new one was built, must
    // not clear the instance.
    EXPECT_EQ(SceneHome::instance, running);
}

// --- the screens the map opens by number -------------------------------------------------------

struct LayerCase {
    ELayers layer;
    int nameEntry;
};

class SceneHomeLayers : public SceneHomeTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(SceneHomeLayers, ARequestedScreenOpensUnderItsNameAndNeverTwice)
{
    setLevel(12);
    SceneHome* home = runHome();
    const std::size_t before = home->getChildrenCount();
    SceneHome::requestLayer(GetParam().layer);
    engine::Node* screen = home->getChildByName(name(GetParam().nameEntry));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(home->getChildrenCount(), before + 1);
    SceneHome::requestLayer(GetParam().layer);
    // The second request adds nothing and leaves the first screen in place instead of rebuilding
    // it.
    EXPECT_EQ(home->getChildrenCount(), before + 1);
    EXPECT_EQ(home->getChildByName(name(GetParam().nameEntry)), screen);
}

INSTANTIATE_TEST_SUITE_P(Table, SceneHomeLayers,
                         ::testing::Values(LayerCase{kLayerFarmPass, 168}, LayerCase{kLayerDreamDash, 169},
                                           LayerCase{kLayerDreamDashMap, 170}, LayerCase{kLayerAsiaJourney, 183},
                                           LayerCase{kLayerMonthlyPass, 171}, LayerCase{kLayerTournament, 172},
                                           LayerCase{kLayerLevelStart, 187}, LayerCase{kLayerSaleType4, 178},
                                           LayerCase{kLayerJigsawEvent, 182}));

TEST_F(SceneHomeTest, NumbersOutsideTheScreensOpenNothingAndWithoutAMapNothingOpens)
{
    setLevel(12);
    SceneHome* home = runHome();
    const std::size_t before = home->getChildrenCount();
    // The casts make values with no screen behind them, one above the range and one below; both
    // must be ignored.
    SceneHome::requestLayer(static_cast<ELayers>(18));
    SceneHome::requestLayer(static_cast<ELayers>(-1));
    EXPECT_EQ(home->getChildrenCount(), before);

    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step(2);
    SceneHome::requestLayer(kLayerJigsawEvent);
    // Without a map the request opens nothing but stays recorded in layerToShow.
    EXPECT_EQ(SceneHome::layerToShow, kLayerJigsawEvent);
}

// --- the chain on the map ---------------------------------------------------------------------

TEST_F(SceneHomeTest, AfterAWinTheRatingPopupComesFirstAndItsCloseRunsTheNextPass)
{
    setLevel(7);
    SceneHome* home = runHome(kEnterAfterWin);
    stepSeconds(0.6f);
    LayerRateUs* rateUs = nullptr;
    for (engine::Node* child : home->getChildren()) {
        // Keeps the first match and leaves it alone for the rest of the children.
        rateUs = rateUs != nullptr ? rateUs : dynamic_cast<LayerRateUs*>(child);
    }
    ASSERT_NE(rateUs, nullptr);
    EXPECT_EQ(SceneHome::showLayerTimes, 1);
    // One popup at a time: the level start has to wait until the rating popup is closed.
    EXPECT_EQ(levelStartPopups(home), 0);
    tapNode(childByEntry(rateUs->panel(), 4));
    stepSeconds(0.4f);
    EXPECT_EQ(levelStartPopups(home), 1);
    EXPECT_FALSE(home->chainShown());
    // Once a run: a new map at the same level does not ask again.
    EXPECT_FALSE(LayerRateUs::shouldShow());
}

TEST_F(SceneHomeTest, AtStartUpTheTypedRatingRowIsSkipped)
{
    // The same level as in the test after a win, so the entry type alone makes the difference.
    setLevel(7);
    SceneHome* home = runHome(kEnterAtStartUp);
    stepSeconds(0.6f);
    for (engine::Node* child : home->getChildren()) {
        EXPECT_EQ(dynamic_cast<LayerRateUs*>(child), nullptr);
    }
    // Still true, because skipping the row must not use up the one request of the run.
    EXPECT_TRUE(LayerRateUs::shouldShow());
}

TEST_F(SceneHomeTest, TheLevelQuestGuidePointsAtTheQuestWidgetOnceQuestsOpen)
{
    setLevel(25);
    SceneHome* home = runHome(kEnterAfterWin);
    stepSeconds(0.6f);
    EXPECT_TRUE(home->guideLayer()->isVisible());
    // The counter moves when the guide appears and not when it is tapped.
    EXPECT_EQ(getSavedInt("level_quest", 0), 1);
    EXPECT_EQ(SceneHome::showLayerTimes, 1);
    // The guide's tap reaches the widget; the next chain pass follows the guide's end.
    tapNode(home->guideLayer()->tapButton());
    EXPECT_FALSE(home->guideLayer()->isVisible());
}

} // namespace
