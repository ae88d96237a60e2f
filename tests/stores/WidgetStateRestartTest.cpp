/*
 * Changes the quest, both chests and a villa stage, closes and reopens the settings file, and
 * checks that the same values are read back.
 */
#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "stores/ItemLevelChest.h"
#include "stores/ItemLevelQuest.h"
#include "stores/ItemStarChest.h"
#include "stores/ItemVillaButton.h"
#include "WidgetTestSupport.h"

namespace {

class WidgetStateRestart : public stores_test::WidgetTest {};

TEST_F(WidgetStateRestart, QuestChestsAndVillaStageSurviveARestart)
{
    setLevel(30);
    engine::Node* questLayout = loadLayout(661);
    ItemLevelQuest::create()->attachToLayout(questLayout, scene);
    // Follows the attaching, which starts a fresh quest on a new save and would set the progress
    // back to 0.
    ItemLevelQuest::setCurrentCount(17);
    const int end = ItemLevelQuest::endTime();
    const int target = ItemLevelQuest::finishCount();
    ItemStarChest::addStars(6);
    ItemLevelChest::addLevels(4);
    setSavedInt("furnitureIndex_0", 24);
    engine::Node* villaLayout = loadLayout(698);
    ItemVillaButton* villa = ItemVillaButton::create();
    villa->attachToLayout(villaLayout, 0, scene);
    // No frame is stepped after this, so the villa stage has to be saved within the call, not when
    // its animation ends.
    villa->refreshProgress(true);

    restartSavedGame();
    EXPECT_EQ(ItemLevelQuest::currentCount(), 17);
    EXPECT_EQ(ItemLevelQuest::endTime(), end);
    EXPECT_EQ(ItemLevelQuest::finishCount(), target);
    EXPECT_EQ(ItemLevelQuest::questType(), 1);
    EXPECT_EQ(ItemStarChest::starCount(), 6);
    EXPECT_EQ(ItemLevelChest::levelCount(), 4);
    EXPECT_EQ(getSavedInt("villaCollectTimes_0", 0), 1);
}

} // namespace
