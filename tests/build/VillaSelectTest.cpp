/*
 * Opens the villa selector on a running home map and checks how it draws locked, unfinished and
 * complete villas, and what taps, closing and the unlock show do. The fixture writes the saved
 * progress first, runs the map, then posts "show_villa_view", which makes the map add the
 * selector. A test that changes the save afterwards calls show() again to have the entries
 * redrawn. Picking a villa or finishing the unlock show replaces the whole scene, so the tests
 * compare the running scene with the map they started on.
 */
#include <string>

#include "BuildTestSupport.h"
#include "build/LayerVillaSelect.h"
#include "common/Language.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

// The tint of a locked villa's picture; an unlocked one is drawn white.
const engine::Color3B kGrey(180, 180, 180);

class VillaSelectTest : public build_test::BuildTest {
protected:
    // The map of the newest villa `newest`, every villa before it complete, and its selector open.
    LayerVillaSelect* openSelector(int newest, int piecesOfNewest = 0, bool unlockShow = false)
    {
        openVillas();
        setSavedInt(villa_keys::kNewestVilla, newest);
        for (int v = 0; v <= newest; ++v) {
            setSavedBool(villa_keys::unlocked(v).c_str(), true);
            // With newest = 2, villas 0 and 1 are complete with all their pieces, and villa 2 is
            // only unlocked and holds piecesOfNewest.
            setSavedBool(villa_keys::completed(v).c_str(), v < newest);
            setFurniture(v, v < newest ? LayerVilla::pieceCounts[static_cast<std::size_t>(v)] : piecesOfNewest);
        }
        _home = runQuietHome();
        // The flag must be set before the notification, since the selector decides on opening
        // whether to play the unlock show.
        ItemVillaButton::showVillaGift = unlockShow;
        engine::NotificationCenter::getInstance()->postNotification("show_villa_view");
        step();
        return selector();
    }
    // Looked up by name on each call, so it turns null once the popup has been removed.
    LayerVillaSelect* selector() const { return child<LayerVillaSelect>(_home, LayerVillaSelect::kNodeName); }
    SceneHome* home() const { return _home; }
    // Asks the director instead of using _home, because after a switch the running map is a
    // different object.
    static SceneHome* runningHome() { return dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene()); }

    template <typename T>
    T* child(engine::Node* parent, const std::string& name) const
    {
        return parent != nullptr ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
    }
    static bool drawnLocked(LayerVillaSelect* select, int villa)
    {
        // Both signs are needed: the lock is visible and the picture is grey.
        return select->lockNode(villa)->isVisible() && select->picture(villa)->getColor() == kGrey;
    }

private:
    SceneHome* _home = nullptr;
};

TEST_F(VillaSelectTest, AFreshSaveListsTheFirstVillaWithItsProgressAndTheOthersLocked)
{
    LayerVillaSelect* select = openSelector(0, 5);
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(drawnLocked(select, 0));
    EXPECT_TRUE(select->progressGroup(0)->isVisible());
    EXPECT_EQ(select->progressText(0)->getString(), "5/24");
    // 5 of 24 pieces is about 20.83 percent.
    EXPECT_FLOAT_EQ(select->progressBar(0)->getPercent(), 5 * 100.0f / 24);
    for (int v = 1; v < 5; ++v) {
        EXPECT_TRUE(drawnLocked(select, v)) << v;
        EXPECT_FALSE(select->progressGroup(v)->isVisible()) << v;
        EXPECT_FALSE(select->completeBadge(v)->isVisible()) << v;
    }
    // Titles count from 1, so villa index 2 reads 3.
    EXPECT_EQ(select->title(2)->getString(), getStringById(257) + " 3");
    EXPECT_FALSE(select->redDot()->isVisible());
    stepSeconds(1.1f);
    EXPECT_FLOAT_EQ(select->scrollView()->getScrolledPercentVertical(), 0.0f);
}

TEST_F(VillaSelectTest, TheRedDotStandsBesideTheNewestVillaAndTheListScrollsToIt)
{
    openVillas();
    setSavedBool(villa_keys::kRedDot, true);
    LayerVillaSelect* select = openSelector(2, 3);
    // The home map clears the dot as it sets up the villa; a completion sets it again.
    EXPECT_FALSE(select->redDot()->isVisible());
    setSavedBool(villa_keys::kRedDot, true);
    select->show();
    EXPECT_TRUE(select->redDot()->isVisible());
    // Entries stand 361 points apart going down, which puts the dot of villa 2 at 1076.39.
    EXPECT_FLOAT_EQ(select->redDot()->getPositionY(), 1798.39f - 2 * 361.0f);
    EXPECT_TRUE(select->completeBadge(0)->isVisible());
    EXPECT_TRUE(select->completeBadge(1)->isVisible());
    EXPECT_FALSE(select->progressGroup(1)->isVisible());
    EXPECT_EQ(select->progressText(2)->getString(), "3/27");
    stepSeconds(2.1f);
    EXPECT_FLOAT_EQ(select->scrollView()->getScrolledPercentVertical(), 100.0f);
}

TEST_F(VillaSelectTest, AllVillasCompleteShowEveryBadgeAndNoProgress)
{
    LayerVillaSelect* select = openSelector(4, 26);
    // openSelector leaves the newest villa incomplete, so its flag is set by hand and show() reads
    // it.
    setSavedBool(villa_keys::completed(4).c_str(), true);
    select->show();
    for (int v = 0; v < 5; ++v) {
        EXPECT_TRUE(select->completeBadge(v)->isVisible()) << v;
        EXPECT_FALSE(select->progressGroup(v)->isVisible()) << v;
        EXPECT_FALSE(drawnLocked(select, v)) << v;
    }
}

TEST_F(VillaSelectTest, ALockedVillaOnlyShowsTheHintAndAnUnlockedOneBringsUpItsMap)
{
    LayerVillaSelect* select = openSelector(1, 4);
    const int taps = soundCount("tf_win_pet");
    tapNode(select->entry(2));
    EXPECT_EQ(soundCount("tf_win_pet"), taps + 1);
    EXPECT_GT(select->hintTimeline()->getCurrentFrame(), 0);
    // A default of -1 means that either no pick or a cleared one passes: the locked villa was not
    // stored.
    EXPECT_EQ(getSavedInt(villa_keys::kPickedVilla, -1), -1);
    // Waits longer than the 0.7 s allowed for a scene switch below, so a switch would have shown
    // by now.
    stepSeconds(1.0f);
    EXPECT_EQ(runningHome(), home());

    setSavedBool(villa_keys::kRedDot, true);
    // The pick goes to the new map, which is built at once and takes it (the newest is villa 1).
    tapNode(select->entry(0));
    EXPECT_EQ(LayerVilla::villaIndex, 0);
    // Here the default is 0, so reading -1 proves that the new map wrote the key back after using
    // the pick.
    EXPECT_EQ(getSavedInt(villa_keys::kPickedVilla, 0), -1);
    EXPECT_FALSE(savedBool(villa_keys::kRedDot));
    stepSeconds(0.7f);
    SceneHome* next = runningHome();
    ASSERT_NE(next, home());
    EXPECT_EQ(LayerVilla::instance->furnitureIndex(), 24);
}

TEST_F(VillaSelectTest, TheCloseButtonTakesThePopupAway)
{
    LayerVillaSelect* select = openSelector(0);
    tapNode(select->closeButton());
    // The button is disabled at once, while the popup itself goes between 0.3 and 0.4 s later.
    EXPECT_FALSE(select->closeButton()->isEnabled());
    EXPECT_EQ(soundCount("tf_con_deduction"), 1);
    stepSeconds(0.3f);
    EXPECT_NE(selector(), nullptr);
    stepSeconds(0.1f);
    EXPECT_EQ(selector(), nullptr);
}

TEST_F(VillaSelectTest, TheUnlockShowBreaksTheNewLockAndThenSwitchesToTheNewVilla)
{
    LayerVillaSelect* select = openSelector(1, 0, true);
    // openSelector has already stepped one frame after the notification, so the opening was one
    // frame ago.
    const int opened = frame() - 1;
    // The save already has villa 1 unlocked; the show draws it locked first so that the lock can
    // break.
    EXPECT_TRUE(drawnLocked(select, 1));
    stepSeconds(0.1f);
    EXPECT_TRUE(select->completeBadge(0)->isVisible());
    EXPECT_EQ(select->progressText(1)->getString(), "0/29");
    EXPECT_EQ(select->lockSkeleton(1)->getCurrentAnimationName(), "animation");
    // Taps do nothing during the show.
    tapNode(select->entry(0));
    EXPECT_EQ(getSavedInt(villa_keys::kPickedVilla, -1), -1);
    stepSeconds(0.35f + 0.8f);
    EXPECT_FALSE(select->lockNode(1)->isVisible());
    EXPECT_EQ(select->picture(1)->getColor(), engine::Color3B::WHITE);

    // 7.2 s after it opened, a new map shows the new villa.
    const int shown = engine::test::stepUntil([] { return !ItemVillaButton::showVillaGift; }, 600);
    // 7.2 s at 60 frames a second is 432 frames. The 600 passed above only limits the wait.
    EXPECT_EQ(frame() - opened, 432);
    EXPECT_GT(shown, 0);
    EXPECT_EQ(LayerVilla::villaIndex, 1);
    // villaIndex changes at once, but the new scene needs this time to become the running one.
    stepSeconds(0.7f);
    ASSERT_NE(runningHome(), home());
    EXPECT_EQ(LayerVilla::villaIndex, 1);
    EXPECT_FALSE(savedBool(villa_keys::kRedDot));
}

} // namespace
