/*
 * Drives the home build through taps and frames, as a player would, and checks the screen against
 * the saved words. A test saves a build state and stars first and then runs the home map, because
 * the map reads them as it is built. From there the path is map button, build view, choice of
 * cards, purchase, style panel, confirm and, after an area's last item, the reward popup. Payment
 * and progress are saved at the purchase, ahead of the animations, so some tests kill the app
 * midway and read the state back. Times are given in seconds or frames at 60 frames a second.
 */
#include <string>
#include <vector>

#include "BuildTestSupport.h"
#include "build/LayerBuildNotEnough.h"
#include "build/LayerBuildReward.h"
#include "build/LayerBuildSelect.h"
#include "build/NodeBuildButton.h"
#include "common/Language.h"
#include "engine/scene/Director.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "stores/ItemCoins.h"

namespace {

// String table entries whose texts are the node names of the level start popup and the villa on
// the home map.
constexpr int kLevelStartEntry = 187;
constexpr int kVillaEntry = 188;
// Frames on which the panel timelines rest when shown and when hidden. The map's root timeline
// runs the other way round: it rests on 20 while the build view is open and on 40 when the map is
// back.
constexpr int kPanelIn = 40;
constexpr int kPanelOut = 20;

class HomeBuildScreen : public build_test::BuildTest {
protected:
    // These lookups give null when the node is not there, which the tests also use to see that a
    // popup has closed. They search again on every call, so a closed popup is not reached through
    // an old pointer.
    NodeBuildButton* mapButton(SceneHome* home) { return child<NodeBuildButton>(home, NodeBuildButton::kNodeName); }
    LayerBuildSelect* select(SceneHome* home) { return child<LayerBuildSelect>(home, LayerBuildSelect::kNodeName); }
    LayerBuildReward* reward(SceneHome* home) { return child<LayerBuildReward>(home, LayerBuildReward::kNodeName); }

    // A quiet map with the build view opened from its button.
    SceneHome* openBuildView()
    {
        SceneHome* home = runQuietHome();
        tapNode(childByEntry(mapButton(home)->layoutNode(), 50));
        // Long enough for the panels to finish sliding in, so that their buttons can be tapped
        // next.
        stepSeconds(0.7f);
        return home;
    }
    // Needs the build view to be open. The result is null if the tap opened no choice.
    LayerBuildSelect* openChoice(SceneHome* home)
    {
        tapNode(home->homeBuild()->chooseButton());
        stepSeconds(0.4f);
        return select(home);
    }
    // Buys card 0 and waits until its stars have landed and the style panel is open.
    void buyFirstCard(SceneHome* home)
    {
        // Needs enough stars for the item; with too few, the not-enough popup opens and no style
        // panel follows.
        tapNode(openChoice(home)->buyButton(0));
        // Covers the dearest case: six stars take 5 x 0.2 + 0.7 = 1.7 s, the choice closes within
        // 2/3 s and the style panel slides in within 0.4 s, about 2.8 s together.
        stepSeconds(3.0f);
    }
    // A missing effect gives "(none)", so that a comparison fails with a readable text and no null
    // pointer is followed.
    static std::string effectAnimation(LayerHomeBuild* build, const char* name)
    {
        auto* effect = dynamic_cast<engine::SkeletonAnimation*>(build->pictureHolder()->getChildByName(name));
        return effect != nullptr ? effect->getCurrentAnimationName() : "(none)";
    }
};

// --- the map's build button ---------------------------------------------------------------------

struct MapButtonCase {
    int area;
    // Counts items of the case's own area; for area 1 the 19 items of area 0 are filled in as
    // well.
    int built;
    int stars;
    std::string progress;
    // The bar shows whole percents, rounded down: 18 of 19 is 94.7 and shows as 94.
    float percent;
    // Empty means that the badge is hidden.
    std::string badge;
};

class MapBuildButton : public HomeBuildScreen, public ::testing::WithParamInterface<MapButtonCase> {};

TEST_P(MapBuildButton, ShowsTheAreaProgressAndWhatTheStarsPayFor)
{
    const MapButtonCase& c = GetParam();
    // Area 1 is reached with area 0 complete, so its cases start from 19 built items there.
    if (c.area == 0) {
        saveBuildState(0, c.built);
    } else {
        saveBuildState(1, 19, c.built);
    }
    setStars(c.stars);
    // State and stars have to be saved before this call, since the button takes its texts while
    // the map is built.
    NodeBuildButton* button = mapButton(runHome());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->progressText()->getString(), c.progress);
    EXPECT_EQ(button->progressBar()->getPercent(), c.percent);
    // Both areas are the first villa of the home.
    EXPECT_EQ(button->titleText()->getString(), getStringById(292) + " 1");
    EXPECT_EQ(button->badge()->isVisible(), !c.badge.empty());
    if (!c.badge.empty()) {
        EXPECT_EQ(button->badgeText()->getString(), c.badge);
    }
}

// The badge is the number of items the stars pay for, at 3 stars in area 0 and 6 in area 1. 6
// stars give 2 and 11 give 1; 5 stars in area 1 pay for nothing, so no badge shows. 30 stars would
// pay for ten items, but with one left the badge says 1.
INSTANTIATE_TEST_SUITE_P(Table, MapBuildButton,
                         ::testing::Values(MapButtonCase{0, 0, 0, "0/19", 0.0f, ""},
                                           MapButtonCase{0, 1, 6, "1/19", 5.0f, "2"},
                                           MapButtonCase{0, 18, 30, "18/19", 94.0f, "1"},
                                           MapButtonCase{1, 0, 11, "0/15", 0.0f, "1"},
                                           MapButtonCase{1, 14, 5, "14/15", 93.0f, ""}));

TEST_F(HomeBuildScreen, TheBuildViewSlidesInOverTheMapAndTheBackButtonSlidesItOut)
{
    SceneHome* home = runQuietHome();
    LayerHomeBuild* build = home->homeBuild();
    ASSERT_NE(build, nullptr);
    // The build layer exists from the start, with its panels resting outside, so opening the view
    // is a matter of timelines.
    EXPECT_EQ(build->topPanelTimeline()->getCurrentFrame(), kPanelOut);
    EXPECT_FALSE(LayerHomeBuild::isFirstGuideShown());

    tapNode(childByEntry(mapButton(home)->layoutNode(), 50));
    stepSeconds(0.7f);
    EXPECT_EQ(build->topPanelTimeline()->getCurrentFrame(), kPanelIn);
    EXPECT_EQ(build->bottomPanelTimeline()->getCurrentFrame(), kPanelIn);
    EXPECT_EQ(build->stylePanelTimeline()->getCurrentFrame(), kPanelOut);
    // The map's own controls go out while the build panels come in; both movements are over by
    // now.
    EXPECT_EQ(home->rootTimeline()->getCurrentFrame(), 20);
    // The first opening points the first-build guide at the choose button, once.
    EXPECT_TRUE(LayerHomeBuild::isFirstGuideShown());
    // Word 1 keeps the fact that the first guide was shown, so a later start does not show it
    // again.
    EXPECT_EQ(savedWords()[1], 1);

    // The guide points at the choose button; it is hidden here so that the tap goes to the back
    // button.
    home->guideLayer()->setVisible(false);
    tapNode(childByEntries(build->topPanel(), {111, 3115}));
    stepSeconds(0.7f);
    EXPECT_EQ(build->topPanelTimeline()->getCurrentFrame(), kPanelOut);
    EXPECT_EQ(home->rootTimeline()->getCurrentFrame(), kPanelIn);
}

// --- the choice of the next item ----------------------------------------------------------------

struct CardsCase {
    int area;
    std::vector<int> builtInArea0;
    std::vector<int> builtInArea1;
    // Item numbers in the order of the cards; a list shorter than three leaves the remaining cards
    // hidden.
    std::vector<int> offered;
    std::string cost;
    std::string progress;
};

class BuildChoiceCards : public HomeBuildScreen, public ::testing::WithParamInterface<CardsCase> {};

// Writes the saved words directly, because these cases need gaps between the built items that
// saveBuildState, which fills from item 0 upwards, cannot make.
TEST_P(BuildChoiceCards, OfferUpToThreeUnbuiltItemsInTheAreasOrder)
{
    const CardsCase& c = GetParam();
    // The 37 words: 0 is the area, 1 and 36 are the guide flags, 2 to 20 the 19 items of area 0
    // and 21 to 35 the 15 items of area 1. An item's word is 0 until it is built and then holds
    // its style, counted from 1.
    std::vector<int> words(37, 0);
    words[0] = c.area;
    words[1] = words[36] = 1;
    for (int item : c.builtInArea0) {
        words[static_cast<std::size_t>(2 + item)] = 1;
    }
    for (int item : c.builtInArea1) {
        words[static_cast<std::size_t>(21 + item)] = 1;
    }
    // Also drops the cached copy of the words, so that the map opened below reads these.
    saveWords(words);
    LayerBuildSelect* choice = openChoice(openBuildView());
    ASSERT_NE(choice, nullptr);
    for (int k = 0; k < 3; ++k) {
        const bool shown = k < static_cast<int>(c.offered.size());
        EXPECT_EQ(choice->card(k)->isVisible(), shown) << "card " << k;
        if (shown) {
            const int item = c.offered[static_cast<std::size_t>(k)];
            EXPECT_EQ(choice->offeredItem(k), item);
            EXPECT_EQ(choice->costText(k)->getString(), c.cost);
            // Style index 0: a card shows the item in its first style, the one a purchase gives.
            EXPECT_EQ(choice->cardPicture(k)->getResourceName(), LayerHomeBuild::stylePicturePath(c.area, item, 0));
        }
    }
    EXPECT_EQ(choice->progressText()->getString(), c.progress);
}

// Area 0 has an order of its own, 3, 17, 18, 0, 1, 2 and so on, and built items are skipped. In
// the third case 17 items stand, so two cards remain; in the last, area 1 lacks just 0 and 7,
// which are not next to each other.
INSTANTIATE_TEST_SUITE_P(
    Table, BuildChoiceCards,
    ::testing::Values(
        // The first build of every player is item 3, alone.
        CardsCase{0, {}, {}, {3}, "3", "0/19"},
        CardsCase{0, {3}, {}, {17, 18, 0}, "3", "1/19"},
        CardsCase{0, {3, 17, 18, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {}, {15, 16}, "3", "17/19"},
        CardsCase{1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, {}, {0, 1, 2}, "6", "0/15"},
        CardsCase{1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14},
                  {0, 7}, "6", "13/15"}));

TEST_F(HomeBuildScreen, AFinishedAreaOffersNoCardAndAFullBar)
{
    saveBuildState(1, 19, 15);
    // The villa shows from now on; the home build's choice still reads the finished area.
    engine::Director::getInstance()->getRunningScene()->addChild(LayerBuildSelect::create());
    step();
    // The popup was added straight to the scene and not opened from the view, so it is picked up
    // as the last child.
    auto* choice = dynamic_cast<LayerBuildSelect*>(engine::Director::getInstance()->getRunningScene()->getChildren().back());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->offeredCount(), 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(choice->card(k)->isVisible());
    }
    EXPECT_EQ(choice->progressText()->getString(), "15/15");
    EXPECT_EQ(choice->progressBar()->getPercent(), 100.0f);
}

TEST_F(HomeBuildScreen, TooFewStarsOpenTheNotEnoughPopupWhosePlayButtonStartsALevel)
{
    saveBuildState(0, 0);
    // One star short: item 3, the first offer, costs 3.
    setStars(2);
    SceneHome* home = openBuildView();
    tapNode(openChoice(home)->buyButton(0));
    stepSeconds(0.4f);
    // The choice makes way for the popup, and neither the stars nor the item may have changed.
    EXPECT_EQ(select(home), nullptr);
    EXPECT_EQ(stars(), 2);
    EXPECT_FALSE(LayerHomeBuild::isItemBuilt(0, 3));
    auto* notEnough = child<LayerBuildNotEnough>(home, LayerBuildNotEnough::kNodeName);
    ASSERT_NE(notEnough, nullptr);
    EXPECT_EQ(textLabelOf(childByEntry(notEnough->panel(), 9))->getString(), getStringById(295));

    // The close button only closes it.
    tapNode(childByEntry(notEnough->panel(), 4));
    stepSeconds(0.4f);
    EXPECT_EQ(child<LayerBuildNotEnough>(home, LayerBuildNotEnough::kNodeName), nullptr);
    // Guards the second half: closing must not start a level, so the level start seen later comes
    // from the play button.
    EXPECT_EQ(home->getChildByName(name(kLevelStartEntry)), nullptr);

    tapNode(openChoice(home)->buyButton(0));
    stepSeconds(0.4f);
    notEnough = child<LayerBuildNotEnough>(home, LayerBuildNotEnough::kNodeName);
    tapNode(childByEntry(notEnough->panel(), 212));
    // The play button closes the popup first; the level start comes after that and not in the
    // frame of the tap.
    EXPECT_EQ(home->getChildByName(name(kLevelStartEntry)), nullptr);
    stepSeconds(0.4f);
    EXPECT_NE(home->getChildByName(name(kLevelStartEntry)), nullptr);
}

// --- a purchase ---------------------------------------------------------------------------------

TEST_F(HomeBuildScreen, APurchasePaysAtOnceFliesAStarPerStarAndThenOpensTheStylePanel)
{
    saveBuildState(1, 19, 0);
    // Item 0 of area 1 costs 6, which leaves the 7 expected below.
    setStars(13);
    SceneHome* home = openBuildView();
    LayerBuildSelect* choice = openChoice(home);
    tapNode(choice->buyButton(0));
    // Paid and saved with the item at once: a kill while the stars fly loses neither.
    EXPECT_EQ(stars(), 7);
    EXPECT_EQ(LayerHomeBuild::itemWord(1, 0), 1);
    EXPECT_EQ(savedWords()[21], 1);
    // Both buttons are locked while the stars fly, so a second tap can neither buy again nor close
    // the choice under them.
    EXPECT_FALSE(choice->buyButton(0)->isEnabled());
    EXPECT_FALSE(choice->closeButton()->isEnabled());
    // The item waits for its stars before it shows.
    EXPECT_FALSE(home->homeBuild()->itemSkeleton(0)->isVisible());

    // Six stars leave 0.2 s apart and fly 0.7 s: the last lands 1.7 s after the release.
    const int landings = soundCount("tf_eff_taste");
    // The tap's own frame counts: 101 frames in all is a frame short of 1.7 s.
    step(100);
    EXPECT_EQ(soundCount("tf_eff_taste") - landings, 5);
    // By now all six stars have left, as the last release comes 1 s after the first.
    EXPECT_EQ(soundCount("tf_ric_audio"), 6);
    step();
    EXPECT_EQ(soundCount("tf_eff_taste") - landings, 6);
    // The item is not selected when the last star lands but once the choice has closed, within the
    // 2/3 s that follow.
    EXPECT_EQ(home->homeBuild()->selectedItem(), -1);
    stepSeconds(2.0f / 3.0f);
    EXPECT_EQ(select(home), nullptr);
    EXPECT_EQ(home->homeBuild()->selectedItem(), 0);
    EXPECT_EQ(home->homeBuild()->selectedStyle(), 0);
    stepSeconds(0.4f);
    EXPECT_EQ(home->homeBuild()->stylePanelTimeline()->getCurrentFrame(), kPanelIn);
    // The style panel takes the place of the other panels, so the top one has to be out at the
    // same time.
    EXPECT_EQ(home->homeBuild()->topPanelTimeline()->getCurrentFrame(), kPanelOut);
    EXPECT_TRUE(home->homeBuild()->itemSkeleton(0)->isVisible());
    // Animation names count styles from 1, so style index 0 plays the one ending in 1.
    EXPECT_EQ(home->homeBuild()->itemSkeleton(0)->getCurrentAnimationName(), "select_light_1");

    // Checks the saved file and not the values in memory: stars and item must agree after a
    // restart.
    killAndRestart();
    EXPECT_EQ(stars(), 7);
    EXPECT_EQ(LayerHomeBuild::itemWord(1, 0), 1);
}

TEST_F(HomeBuildScreen, StylesArePreviewedAndTheConfirmBuildsTheChosenOne)
{
    saveBuildState(0, 0);
    setStars(3);
    SceneHome* home = openBuildView();
    LayerHomeBuild* build = home->homeBuild();
    buyFirstCard(home);
    ASSERT_EQ(build->selectedItem(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(build->stylePicture(k)->getResourceName(), LayerHomeBuild::stylePicturePath(0, 3, k));
        EXPECT_EQ(build->styleMark(k)->isVisible(), k == 0);
    }
    EXPECT_EQ(effectAnimation(build, "stars"), "star_1");

    // Choosing a style is a preview: it moves the mark and changes the two animations, while the
    // saved word is checked after the confirm.
    tapNode(build->styleButton(2));
    EXPECT_EQ(build->selectedStyle(), 2);
    EXPECT_TRUE(build->styleMark(2)->isVisible());
    EXPECT_FALSE(build->styleMark(0)->isVisible());
    EXPECT_EQ(build->itemSkeleton(3)->getCurrentAnimationName(), "select_light_3");
    EXPECT_EQ(effectAnimation(build, "stars"), "star_3");

    tapNode(childByEntries(build->stylePanel(), {111, 2228}));
    // Item 3 of area 0 is word 2 + 3 = 5, and style index 2 is saved as 3.
    EXPECT_EQ(savedWords()[2 + 3], 3);
    EXPECT_EQ(build->itemSkeleton(3)->getCurrentAnimationName(), "ani_3");
    // Item 3 raises its smoke, numbered from 1.
    auto* smoke = dynamic_cast<engine::SkeletonAnimation*>(build->pictureHolder()->getChildByName("smoke"));
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->getSkeletonFile(), "les_checked/les_unknown/AbuildSmoke_4.skel");
    EXPECT_EQ(smoke->getCurrentAnimationName(), "smoke_3");
    // A second confirm in the same breath builds nothing more.
    tapNode(childByEntries(build->stylePanel(), {111, 2444}));
    EXPECT_EQ(savedWords()[2 + 3], 3);

    // The build plays its 1.5 s, then the panels come back with the star effect of the area.
    stepSeconds(1.4f);
    // After 1.4 of the 1.5 s the panels must still be out; 0.8 s later they are back.
    EXPECT_EQ(build->topPanelTimeline()->getCurrentFrame(), kPanelOut);
    const int viable = soundCount("tf_act_viable");
    stepSeconds(0.8f);
    EXPECT_EQ(soundCount("tf_act_viable"), viable + 1);
    EXPECT_EQ(build->topPanelTimeline()->getCurrentFrame(), kPanelIn);
    auto* stars = dynamic_cast<engine::SkeletonAnimation*>(build->pictureHolder()->getChildByName("stars"));
    ASSERT_NE(stars, nullptr);
    // The effect keeps its node name "stars", so the atlas file tells this one from the effect of
    // the preview.
    EXPECT_EQ(stars->getAtlasFile(), "les_checked/les_stocking/select_star.atlas");
}

TEST_F(HomeBuildScreen, ItemsWithoutSmokeRaiseNone)
{
    // Item 2 of area 0 (offered once 3, 17, 18, 0 and 1 stand) and every item of area 1.
    saveBuildState(0, 0);
    std::vector<int> words = savedWords();
    // Items 3, 17, 18, 0 and 1 come first in the area's order, so with them built card 0 offers
    // item 2.
    for (int item : {3, 17, 18, 0, 1}) {
        words[static_cast<std::size_t>(2 + item)] = 1;
    }
    saveWords(words);
    setStars(3);
    SceneHome* home = openBuildView();
    buyFirstCard(home);
    ASSERT_EQ(home->homeBuild()->selectedItem(), 2);
    tapNode(childByEntries(home->homeBuild()->stylePanel(), {111, 2228}));
    EXPECT_EQ(home->homeBuild()->pictureHolder()->getChildByName("smoke"), nullptr);
}

TEST_F(HomeBuildScreen, AStarEffectWithFewerAnimationsThanTheStylePlaysItsFirst)
{
    // Replaces the effect's data with a file holding a single animation. It has to be written, and
    // the cached data dropped, before the view loads the effect.
    writeAsset("les_checked/les_stocking/sta_4.anim.json", R"({"animations": {"only": 1.0}})");
    engine::SkeletonAnimation::purgeDataCache();
    saveBuildState(0, 0);
    setStars(3);
    SceneHome* home = openBuildView();
    buyFirstCard(home);
    // Style index 1 would call for a second animation, which the file lacks; the effect falls back
    // to the first.
    tapNode(home->homeBuild()->styleButton(1));
    EXPECT_EQ(effectAnimation(home->homeBuild(), "stars"), "only");
}

TEST_F(HomeBuildScreen, AnItemPaidAndNeverConfirmedStaysBuiltInStyleOne)
{
    saveBuildState(0, 0);
    setStars(3);
    buyFirstCard(openBuildView());
    // The app closes with the style panel open; the next home map shows the item in style one.
    killAndRestart();
    // The purchase itself saved style one, so skipping the confirm loses neither the stars' worth
    // nor the item.
    EXPECT_EQ(LayerHomeBuild::itemWord(0, 3), 1);
    SceneHome* home = runHome();
    engine::SkeletonAnimation* item = home->homeBuild()->itemSkeleton(3);
    EXPECT_TRUE(item->isVisible());
    // A finished item rests in its looping "_stop" animation and does not replay the build.
    EXPECT_EQ(item->getCurrentAnimationName(), "ani_1_stop");
    EXPECT_TRUE(item->getCurrent()->getLoop());
    EXPECT_FALSE(home->homeBuild()->itemSkeleton(17)->isVisible());
}

// --- finishing an area --------------------------------------------------------------------------

TEST_F(HomeBuildScreen, TheLastItemOfAreaZeroRunsTheCompletionAndTheClaimBringsUpAreaOne)
{
    // Items 0 to 17 stand, so the single card offers item 18.
    saveBuildState(0, 18);
    setStars(3);
    const int coins = ItemCoins::coins();
    SceneHome* home = openBuildView();
    LayerHomeBuild* build = home->homeBuild();
    buyFirstCard(home);
    ASSERT_EQ(build->selectedItem(), 18);
    // Coins and the move to area 1 are saved with the purchase, before the style is confirmed and
    // long before the claim.
    EXPECT_EQ(ItemCoins::coins(), coins + 5000);
    EXPECT_EQ(savedWords()[0], 1);

    tapNode(childByEntries(build->stylePanel(), {111, 2228}));
    const int boring = soundCount("tf_chi_boring");
    stepSeconds(1.5f);
    EXPECT_EQ(soundCount("tf_chi_boring"), boring + 1);
    // The reward opens 4.3 s (258 frames, the tap's own among them) after the build's 1.5 s; the
    // panels stay out all along.
    const int frames = engine::test::stepUntil([&] { return reward(home) != nullptr; }, 600);
    // 4.3 s are 258 frames, and the tap has already used one of them.
    EXPECT_EQ(frames, 258 - 1);
    LayerBuildReward* popup = reward(home);
    ASSERT_NE(popup, nullptr);
    // The popup keeps the area it was opened for, as the saved area is already 1.
    EXPECT_EQ(popup->completedArea, 0);
    EXPECT_EQ(build->topPanelTimeline()->getCurrentFrame(), kPanelOut);

    // The claim waits for the opening chimes, 3 s.
    EXPECT_FALSE(popup->claimButton()->isEnabled());
    // 179 frames and one more make the 180 frames of 3 s, which pins the moment the button
    // unlocks.
    step(179);
    EXPECT_FALSE(popup->claimButton()->isEnabled());
    step();
    ASSERT_TRUE(popup->claimButton()->isEnabled());
    EXPECT_EQ(soundCount("tf_mod_gatekeeper"), 8);

    tapNode(popup->claimButton());
    EXPECT_FALSE(popup->rewardHolder(7)->isVisible());
    stepSeconds(0.4f);
    EXPECT_EQ(reward(home), nullptr);
    stepSeconds(0.35f);
    // The map's controls are back before the scene changes; the flying rewards still run on the
    // old map.
    EXPECT_EQ(home->rootTimeline()->getCurrentFrame(), kPanelIn);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), home);
    // Slot 7 leaves 1.85 s after the claim and lands at most 1.15 s later: the map of area 1 fades in.
    stepSeconds(2.3f);
    // The waits since the claim add up to 3.05 s, just past the last possible landing at 1.85 +
    // 1.15 = 3 s. This one covers the fade.
    stepSeconds(0.7f);
    auto* next = dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(next, nullptr);
    // It has to be a new map, because the build layer shows the area it was made for.
    ASSERT_NE(next, home);
    EXPECT_EQ(next->homeBuild()->area(), 1);
    // The claim pays nothing on top; the 5000 coins came with the purchase.
    EXPECT_EQ(ItemCoins::coins(), coins + 5000);
}

TEST_F(HomeBuildScreen, AKillBetweenTheAreaRewardAndTheClaimLeavesThePlayerInAreaOneRewarded)
{
    saveBuildState(0, 18);
    setStars(3);
    const int coins = ItemCoins::coins();
    SceneHome* home = openBuildView();
    buyFirstCard(home);
    tapNode(childByEntries(home->homeBuild()->stylePanel(), {111, 2228}));
    // The popup is due 1.5 + 4.3 = 5.8 s after the confirm, so it is open but not claimed when the
    // app is killed.
    stepSeconds(7.0f);
    ASSERT_NE(reward(home), nullptr);
    killAndRestart();
    EXPECT_EQ(LayerHomeBuild::currentArea(), 1);
    EXPECT_EQ(ItemCoins::coins(), coins + 5000);
    SceneHome* next = runHome();
    EXPECT_EQ(next->homeBuild()->area(), 1);
    // The progress counts the new area, which has nothing built yet.
    EXPECT_EQ(mapButton(next)->progressText()->getString(), "0/15");
}

TEST_F(HomeBuildScreen, AFinishedAreaZeroThatNeverMovedOnOpensOnAreaOne)
{
    std::vector<int> words(37, 0);
    for (int item = 0; item < 19; ++item) {
        // Every item of area 0 is built, here in style two, while the area word still says 0. A
        // purchase would have moved it on, so opening the map has to do so.
        words[static_cast<std::size_t>(2 + item)] = 2;
    }
    saveWords(words);
    const int coins = ItemCoins::coins();
    SceneHome* home = runHome();
    EXPECT_EQ(home->homeBuild()->area(), 1);
    EXPECT_EQ(savedWords()[0], 1);
    // Catching up like this moves the area but pays no coins.
    EXPECT_EQ(ItemCoins::coins(), coins);
}

TEST_F(HomeBuildScreen, TheClaimOfAreaOneReturnsToTheMapWhichNowShowsTheVilla)
{
    // One item is left in area 1, and the 6 stars pay for it.
    saveBuildState(1, 19, 14);
    setStars(6);
    SceneHome* home = openBuildView();
    buyFirstCard(home);
    tapNode(childByEntries(home->homeBuild()->stylePanel(), {111, 2228}));
    // The build, the wait for the reward and the 3 s of chimes take 8.8 s; these 9.4 s leave some
    // margin before the claim is tapped.
    stepSeconds(2.0f + 4.3f + 3.1f);
    LayerBuildReward* popup = reward(home);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->claimButton());
    stepSeconds(0.4f);
    // The villa appears on the running map as soon as the popup has closed.
    EXPECT_TRUE(LayerVilla::villaOpen);
    EXPECT_NE(home->getChildByName(name(kVillaEntry)), nullptr);
    // Longer than the claim of area 0 needs to change scenes, so the same map still running shows
    // that no change follows here.
    stepSeconds(3.5f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), home);
    // There is no area after 1 to move to, so the saved word stays.
    EXPECT_EQ(savedWords()[0], 1);
}

} // namespace
