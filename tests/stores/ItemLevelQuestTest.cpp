/*
 * Checks the level quest widget: how it starts a quest, flies popped bubbles in, credits them,
 * pays the reward and moves on to the next quest. A quest lives in saved settings, while progress
 * not yet credited waits in the static tempCount, and both have to be set before attachToLayout
 * reads them. Stepping the scene then moves the waiting amount into the saved count. The remaining
 * tests call the static rules for targets, rewards and progress directly, without a widget.
 */
#include "stores/ItemLevelQuest.h"

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "hub/LayerQuestReward.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "WidgetTestSupport.h"

namespace {

class ItemLevelQuestTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        setLevel(25);
        // Both members are static and outlive a test, and a leftover tempCount would start bubbles
        // flying at the next attach.
        ItemLevelQuest::tempCount = 0;
        ItemLevelQuest::willReward = false;
    }
    void TearDown() override
    {
        ItemLevelQuest::tempCount = 0;
        WidgetTest::TearDown();
    }
    // A running red quest of the given progress and target.
    static void setQuest(int current, int target, int type = 1)
    {
        // The end lies well ahead, so the period is running and attaching keeps this quest instead
        // of starting a new one.
        setSavedInt("quest_end_time", gameClockSeconds() + 50000);
        setSavedInt("quest_type", type);
        setSavedInt("quest_finish_count", target);
        setSavedInt("quest_current_count", current);
        // Zero means that no next target has been drawn yet.
        setSavedInt("quest_next_finish_count", 0);
        // Item 14 is kItemCoins, so finishing this quest pays 2000 coins.
        setSavedInt("quest_reward_item", 14);
        setSavedInt("quest_reward_item_count", 2000);
    }
    ItemLevelQuest* attach()
    {
        layout = loadLayout(661);
        layout->setPosition(100, 700);
        ItemLevelQuest* quest = ItemLevelQuest::create();
        // The quest reads its state during this call and afterwards hangs in the scene, where
        // tests find it by name.
        quest->attachToLayout(layout, scene);
        return quest;
    }
    engine::Node* tipPanel() const { return childByEntries(layout, {50, 663}); }
    std::string progress() const { return textLabelOf(childByEntry(tipPanel(), 675))->getString(); }
    LayerQuestReward* rewardPopup() const
    {
        // The cast gives null while there is no popup, so callers assert on the result before
        // using it.
        return dynamic_cast<LayerQuestReward*>(scene->getChildByName(stringTableEntry(682)));
    }
    engine::Node* layout = nullptr;
};

TEST_F(ItemLevelQuestTest, TheFirstAttachStartsARedQuestOfFifty)
{
    // Below level 20 the widget stays hidden, yet its quest is set up all the same.
    setLevel(12);
    attach();
    EXPECT_FALSE(layout->isVisible());
    EXPECT_EQ(ItemLevelQuest::questType(), 1);
    EXPECT_EQ(ItemLevelQuest::questColor(), 1);
    EXPECT_EQ(ItemLevelQuest::finishCount(), 50);
    EXPECT_EQ(ItemLevelQuest::currentCount(), 0);
    const int left = ItemLevelQuest::endTime() - gameClockSeconds();
    // A first period runs for 24 to 28 hours, always a whole number of them, hence the remainder
    // of zero.
    EXPECT_GE(left, 86400);
    EXPECT_LE(left, 86400 + 4 * 3600);
    EXPECT_EQ(left % 3600, 0);
    EXPECT_NE(scene->getChildByName(stringTableEntry(512)), nullptr);
    ASSERT_NE(childByEntry(tipPanel(), 622)->getChildByName("item"), nullptr);
}

TEST_F(ItemLevelQuestTest, ShowsTheQuestWithItsTimeAndBubbles)
{
    setQuest(12, 50, 0);
    attach();
    EXPECT_TRUE(layout->isVisible());
    EXPECT_EQ(progress(), "12/50");
    // 12 of 50 is 24 percent.
    EXPECT_EQ(static_cast<engine::ui::LoadingBar*>(childByEntries(tipPanel(), {675, 53}))->getPercent(), 24.0f);
    EXPECT_EQ(textLabelOf(childByEntries(layout, {50, 25}))->getString(), formatCountdown(50000));
    auto* bubble = static_cast<engine::Sprite*>(childByEntries(layout, {50, 667, 670}));
    EXPECT_EQ(bubble->getResourceName(), "nearly/active/user_one_to_many.png");
    EXPECT_FLOAT_EQ(bubble->getScale(), 0.48f);
}

TEST_F(ItemLevelQuestTest, PoppedBubblesFlyInAndCountOnCredit)
{
    setQuest(10, 50);
    ItemLevelQuest::tempCount = 7;
    attach();
    // 10 + 7 stays below 50, so no reward is announced.
    EXPECT_FALSE(ItemLevelQuest::willReward);
    auto* plus = static_cast<engine::ui::Text*>(childByEntries(layout, {50, 71}));
    EXPECT_EQ(plus->getString(), "+7");
    // The flying bubbles are the sprites directly under the layout: 15 of them, although only 7
    // points are waiting.
    std::size_t flying = 0;
    for (engine::Node* child : layout->getChildren()) {
        flying += dynamic_cast<engine::Sprite*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(flying, 15u);
    stepSeconds(3.0f);
    // Count and balance together stay at 17, the 10 saved plus the 7 waiting: with 18 credited,
    // tempCount stands at -1.
    EXPECT_EQ(ItemLevelQuest::currentCount(), 18);
    EXPECT_EQ(ItemLevelQuest::tempCount, -1);
    EXPECT_EQ(progress(), "18/50");
    EXPECT_TRUE(soundsPlayed().size() >= 15u);
    // The tip opened when the first bubble arrived closes 2.9 s after the count.
    EXPECT_TRUE(static_cast<ItemLevelQuest*>(scene->getChildByName(stringTableEntry(512)))->isTipOpen());
    stepSeconds(3.0f);
    EXPECT_FALSE(static_cast<ItemLevelQuest*>(scene->getChildByName(stringTableEntry(512)))->isTipOpen());
}

TEST_F(ItemLevelQuestTest, ACompletedQuestShowsItsRewardAndTheNextStarts)
{
    setQuest(290, 300);
    ItemLevelQuest::tempCount = 25;
    attach();
    // 290 + 25 reaches 300, so willReward is already set on attaching, long before the bubbles
    // have been counted.
    EXPECT_TRUE(ItemLevelQuest::willReward);
    stepSeconds(6.0f);
    LayerQuestReward* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    ASSERT_EQ(popup->rewards().size(), 1u);
    EXPECT_EQ(popup->rewards()[0].kind, kItemCoins);
    EXPECT_EQ(popup->rewards()[0].count, 2000);
    // 290 + 3 + 3 + 3 + 1 = 300 takes 10; the other 15 count into the next quest.
    const int target = ItemLevelQuest::finishCount();
    EXPECT_TRUE((target >= 100 && target <= 200) || (target >= 200 && target <= 600)) << target;
    // How much of the 15 is credited by now depends on the drawn target and the timing, so only
    // the sum is fixed.
    EXPECT_EQ(ItemLevelQuest::currentCount() + ItemLevelQuest::tempCount, 15);
    EXPECT_EQ(ItemLevelQuest::questType(), 1);

    // Collecting flies the coins and ends the hold on the home map.
    const int coins = getSavedInt("goldCount", 5000);
    // The popup gets a second to settle before its button is tapped.
    step(60);
    tapNode(childByEntry(popup->panel(), 50));
    EXPECT_FALSE(ItemLevelQuest::willReward);
    stepSeconds(3.0f);
    EXPECT_EQ(getSavedInt("goldCount", 5000), coins + 2000);
}

TEST_F(ItemLevelQuestTest, ABalanceBeyondTwoTargetsJumpsAndKeepsTheRewardWaiting)
{
    setQuest(40, 50);
    // With the next target preset, nothing is left to chance: 40 + 200 = 240 covers both 50 and
    // 100.
    setSavedInt("quest_next_finish_count", 100);
    ItemLevelQuest::tempCount = 200;
    attach();
    stepSeconds(1.4f);
    LayerQuestReward* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    // The popup already exists and holds its rewards at this point, but it is not shown yet.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_GE(popup->rewards().size(), 1u);
}

TEST_F(ItemLevelQuestTest, AnEndedPeriodStartsAFreshQuest)
{
    setQuest(30, 100);
    attach();
    // One second past the end set by setQuest; the steps that follow cover slightly more than a
    // second, so the widget can notice it.
    engine::Clock::advance(50001);
    step(61);
    // The 30 points of the old period are lost with it.
    EXPECT_EQ(ItemLevelQuest::currentCount(), 0);
    EXPECT_TRUE(ItemLevelQuest::isPeriodRunning(gameClockSeconds()));
    // The new period is already running when the target is drawn: it follows the old one.
    EXPECT_EQ(ItemLevelQuest::finishCount(), 150);
}

TEST_F(ItemLevelQuestTest, ATapOpensTheTipForThreeSecondsAndASecondTapCloses)
{
    setQuest(1, 50);
    ItemLevelQuest* quest = attach();
    tapNode(childByEntry(layout, 50));
    EXPECT_TRUE(quest->isTipOpen());
    // Just over the three seconds after which the tip closes by itself. The taps below come
    // without a pause, so there only the second tap can close it.
    stepSeconds(3.1f);
    EXPECT_FALSE(quest->isTipOpen());
    tapNode(childByEntry(layout, 50));
    EXPECT_TRUE(quest->isTipOpen());
    tapNode(childByEntry(layout, 50));
    EXPECT_FALSE(quest->isTipOpen());
}

TEST(LevelQuestRules, NextTargetsFollowThePeriodAndThePreviousTarget)
{
    // rewardRow is the only rule that reads the raw clock: before 2000 it is negative.
    for (int now : {-13, -7, -1, 0, 5, 123456}) {
        const int low = ItemLevelQuest::rewardRow(150, now);
        const int mid = ItemLevelQuest::rewardRow(250, now);
        const int high = ItemLevelQuest::rewardRow(400, now);
        EXPECT_TRUE(low >= 0 && low <= 6) << now;
        EXPECT_TRUE(mid >= 7 && mid <= 9) << now;
        EXPECT_TRUE(high >= 10 && high <= 13) << now;
    }
    // The targets 200 and 300 still belong to the lower group. The rows fit a remainder within
    // each group: 9 % 7 = 2, 7 + 9 % 3 = 7 and 10 + 9 % 4 = 11.
    EXPECT_EQ(ItemLevelQuest::rewardRow(200, 9), 2);
    EXPECT_EQ(ItemLevelQuest::rewardRow(300, 9), 7);
    EXPECT_EQ(ItemLevelQuest::rewardRow(301, 9), 11);
}

// Uses the widget fixture for its settings store only; it does not reset the quest statics.
class LevelQuestStore : public stores_test::WidgetTest {};

TEST_F(LevelQuestStore, NextFinishCountRules)
{
    EXPECT_EQ(ItemLevelQuest::nextFinishCount(true), 50);
    setSavedInt("quest_finish_count", 50);
    // Passing false leaves the drawn target in the store, while true hands it out and clears it.
    // The next call therefore returns the same value, and the one after that draws again.
    const int afterFirst = ItemLevelQuest::nextFinishCount(false);
    EXPECT_TRUE(afterFirst == 80 || afterFirst == 100);
    EXPECT_EQ(ItemLevelQuest::nextFinishCount(true), afterFirst); // kept until cleared
    setSavedInt("quest_end_time", gameClockSeconds() + 1000);
    // After a first target of 50, a running period always leads to 100; without one, 80 was
    // possible too.
    EXPECT_EQ(ItemLevelQuest::nextFinishCount(true), 100);
    setSavedInt("quest_finish_count", 150);
    // Each call clears its result, so the loop makes twenty separate draws.
    for (int i = 0; i < 20; ++i) {
        const int next = ItemLevelQuest::nextFinishCount(true);
        EXPECT_TRUE(next == 100 || next == 150 || next == 200 || next == 300 || next == 400 || next == 500 ||
                    next == 600) << next;
    }
}

TEST_F(LevelQuestStore, StrangeSavedRewardsReadAsDefaults)
{
    setSavedInt("quest_reward_item", -4);
    setSavedInt("quest_reward_item_count", 0);
    // A negative kind and a count of zero are replaced on reading by item 9 and a count of 10, so
    // a damaged save still yields a reward.
    EXPECT_EQ(ItemLevelQuest::rewardItem(), 9);
    EXPECT_EQ(ItemLevelQuest::rewardCount(), 10);
    setSavedInt("quest_type", 7);
    EXPECT_EQ(ItemLevelQuest::questColor(), 0);
    EXPECT_EQ(ItemLevelQuest::questBubbleFrame(), "");
}

TEST_F(LevelQuestStore, AddProgressCountsOnlyTheQuestColourFromLevelTwenty)
{
    setSavedInt("quest_type", 1);
    setLevel(19);
    EXPECT_FALSE(ItemLevelQuest::addProgress(2, 3));
    setLevel(20);
    EXPECT_FALSE(ItemLevelQuest::addProgress(1, 3));
    // A quest of type 1 counts colour 2, not colour 1, and only from level 20. Of the three calls
    // this alone adds to tempCount.
    EXPECT_TRUE(ItemLevelQuest::addProgress(2, 3));
    EXPECT_EQ(ItemLevelQuest::tempCount, 3);
    // The fixture has no teardown for this static, so the test clears it itself.
    ItemLevelQuest::tempCount = 0;
}

} // namespace
