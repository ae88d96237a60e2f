// Saved values that no code of the game writes (edited, corrupt or from a broken build): each reads
// to a defined outcome, without undefined behaviour, and loses nothing else of the saved game.
#include <climits>
#include <string>

#include "build/LayerVilla.h"
#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "hub/LayerQuestReward.h"
#include "level_flow/LayerChestOpen.h"
#include "level_flow/LayerRewardList3.h"
#include "stores/ItemInventory.h"
#include "stores/ItemLevelChest.h"
#include "stores/ItemLevelQuest.h"
#include "stores/ItemStarChest.h"
#include "stores/ItemStars.h"
#include "stores/ItemVillaButton.h"
#include "stores/LayoutLookup.h"
#include "WidgetTestSupport.h"

namespace {

// Each test writes strange values straight into the saved game, then reads them back through the
// stores' own functions or an attached widget. Most tests loop over several values, so every round
// has to overwrite what the round before left in the save and on the scene.
class StrangeSavedValuesTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        setLevel(25);
        ItemLevelQuest::tempCount = 0;
        ItemLevelQuest::willReward = false;
        // The need of 20 is the cap the chest tests count on: their expected readings and the
        // "20/20" label come from it.
        ItemStarChest::starNeeded = 20;
        ItemLevelChest::levelNeeded = 20;
        ItemVillaButton::showVillaGift = false;
        // The configurations are static and outlive a test, so they are emptied both before and
        // after each one.
        LayerAsiaJourney::configs.clear();
    }
    void TearDown() override
    {
        ItemLevelQuest::tempCount = 0;
        LayerAsiaJourney::configs.clear();
        WidgetTest::TearDown();
    }

    // Remembers the layout in questLayout, which questProgress() and questPercent() search. Both
    // therefore need this call first and speak of the latest quest attached.
    ItemLevelQuest* attachQuest()
    {
        questLayout = loadLayout(661);
        ItemLevelQuest* quest = ItemLevelQuest::create();
        quest->attachToLayout(questLayout, scene);
        return quest;
    }
    std::string questProgress() const
    {
        return textLabelOf(childByEntries(questLayout, {50, 663, 675}))->getString();
    }
    float questPercent() const
    {
        return static_cast<engine::ui::LoadingBar*>(childByEntries(questLayout, {50, 663, 675, 53}))->getPercent();
    }
    LayerQuestReward* questRewardPopup() const
    {
        return dynamic_cast<LayerQuestReward*>(scene->getChildByName(stringTableEntry(682)));
    }

    // Finds a popup by its type among the direct children of the scene and returns the first
    // match, or null. A popup that was not removed is found again, so a test that expects no
    // second one has to remove the first.
    template <typename Popup>
    Popup* popupOf() const
    {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* popup = dynamic_cast<Popup*>(child)) {
                return popup;
            }
        }
        return nullptr;
    }

    engine::Node* questLayout = nullptr;
};

TEST_F(StrangeSavedValuesTest, QuestTypesOutsideTheColoursCountNothingAndShowNoColour)
{
    for (int type : {INT_MAX, INT_MIN, 4}) {
        setSavedInt("quest_type", type);
        // An end 50000 seconds ahead keeps the period running, so attaching shows the stored quest
        // and does not start a fresh one over the strange type.
        setSavedInt("quest_end_time", gameClockSeconds() + 50000);
        setSavedInt("quest_finish_count", 50);
        // The three strange types are among these colours too, so a plain comparison of colour
        // with type would match and count. The type itself has to be refused.
        for (int colour : {INT_MIN, 0, 1, 4, INT_MAX}) {
            EXPECT_FALSE(ItemLevelQuest::addProgress(colour, 1)) << type << " " << colour;
        }
        EXPECT_EQ(ItemLevelQuest::tempCount, 0);
        EXPECT_EQ(ItemLevelQuest::questColor(), 0) << type;
        attachQuest();
        EXPECT_EQ(questProgress(), "0/50") << type;
        questLayout->removeFromParent();
        // Clears the quest widget as well as its layout, so that the next type starts on an empty
        // scene.
        scene->removeAllChildren();
    }
}

TEST_F(StrangeSavedValuesTest, QuestProgressAndTargetsOutOfRangeCountToADefinedEnd)
{
    struct Case {
        int current;
        int target;
        int next;           // "quest_next_finish_count"
        bool completes;     // the balance of 3 pays this quest's reward
        int currentAfter;   // -1: a new quest, its progress not checked
    };
    // In the rows that end at 4, progress starts from 0 and the four steps are added: -7 becomes 0
    // and then 4, not -3. INT_MAX with a target of 50 counts as 50 of 50, so the quest completes.
    const Case cases[] = {
        // A balance of 3 takes four steps of 1: the last on credit.
        {INT_MAX, 50, 0, true, -1},          // progress beyond the target counts as the target
        {INT_MIN, 50, 0, false, 4},          // progress below 0 counts as none
        {-7, 50, 0, false, 4},
        {INT_MAX - 1, INT_MAX, 0, true, -1}, // the last step must not overflow
        {0, -5, 0, false, 4},                // a target below 1 is no quest: a fresh one starts
        {0, INT_MIN, 0, false, 4},
        {0, 0, -40, false, 4},               // a negative next target is not taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.target));
        setSavedInt("quest_end_time", gameClockSeconds() + 50000);
        setSavedInt("quest_type", 1);
        setSavedInt("quest_current_count", c.current);
        setSavedInt("quest_finish_count", c.target);
        setSavedInt("quest_next_finish_count", c.next);
        setSavedInt("quest_reward_item", 14);
        setSavedInt("quest_reward_item_count", 2000);
        // Set before attaching, because the attached widget counts this balance into the quest
        // while the frames run.
        ItemLevelQuest::tempCount = 3;
        attachQuest();
        // Checked before any frame is stepped: the bar has to be in range for the stored values
        // themselves, not just after counting has put them right.
        EXPECT_GE(questPercent(), 0.0f);
        EXPECT_LE(questPercent(), 100.0f);
        // Four seconds give the counting time to finish and the reward popup time to open.
        stepSeconds(4.0f);
        EXPECT_GT(ItemLevelQuest::finishCount(), 0);
        EXPECT_EQ(questRewardPopup() != nullptr, c.completes);
        if (c.currentAfter >= 0) {
            EXPECT_EQ(ItemLevelQuest::currentCount(), c.currentAfter);
        }
        // Holds for each row, including those whose new quest has no exact progress to compare.
        EXPECT_LE(ItemLevelQuest::currentCount(), ItemLevelQuest::finishCount());
        EXPECT_GE(ItemLevelQuest::currentCount(), 0);
        // The popup is looked up by name, so one left from this row would be taken for the next
        // row's.
        scene->removeAllChildren();
        ItemLevelQuest::tempCount = 0;
    }
}

TEST_F(StrangeSavedValuesTest, QuestEndsFarFromNowStartAFreshPeriod)
{
    const int now = gameClockSeconds();
    // Unset, negative, both limits of int, one second more than two days ahead, and one second
    // ago: none of them is kept as the end of a running period.
    for (int end : {0, -1, INT_MIN, INT_MAX, now + 172801, now - 1}) {
        setSavedInt("quest_end_time", end);
        setSavedInt("quest_type", 2);
        setSavedInt("quest_finish_count", 100);
        // Progress of 40 out of 100 belongs to the stored period, so the fresh one has to drop it
        // and begin at 0.
        setSavedInt("quest_current_count", 40);
        attachQuest();
        const int left = ItemLevelQuest::endTime() - gameClockSeconds();
        // A fresh period lasts between 24 and 28 hours, 86400 to 100800 seconds. The exact length
        // is left open, so the test checks the range.
        EXPECT_GE(left, 86400) << end;
        EXPECT_LE(left, 86400 + 4 * 3600) << end;
        EXPECT_EQ(ItemLevelQuest::currentCount(), 0) << end;
        scene->removeAllChildren();
    }
}

TEST_F(StrangeSavedValuesTest, ANewQuestPeriodAtTheTopOfTheClockStopsAtItsEnd)
{
    // The clock reaches INT_MAX at 03:14:07 on 30 November 2067: a period started the day before
    // would end beyond it.
    setDate(2067, 11, 29, 12, 0, 0);
    // Makes sure the date is close enough to the limit for the test to mean anything. From noon,
    // 15 h 14 min 7 s or 54847 seconds remain, less than the shortest period of 86400, so a plain
    // sum would overflow whatever length is chosen.
    ASSERT_GT(gameClockSeconds(), INT_MAX - 100800);
    // An end and a target of 0 leave no quest to keep, so attaching has to start a period.
    setSavedInt("quest_end_time", 0);
    setSavedInt("quest_finish_count", 0);
    attachQuest();
    EXPECT_EQ(ItemLevelQuest::endTime(), INT_MAX);
    // An end at the limit still counts as ahead of now, so the shortened period is not started
    // over at once.
    EXPECT_TRUE(ItemLevelQuest::isPeriodRunning(gameClockSeconds()));
}

TEST_F(StrangeSavedValuesTest, ChestCountsOutOfRangeReadWithinTheNeed)
{
    struct Case {
        int stored;
        int read;
        int afterOneMore;
    };
    // Readings are held between 0 and the need of 20, and adding starts from the held value: -5
    // reads as 0 and one more makes 1, not -4, while 21 reads as 20 and stays there.
    const Case cases[] = {{INT_MAX, 20, 20}, {21, 20, 20}, {INT_MIN, 0, 1}, {-5, 0, 1}, {7, 7, 8}};
    for (const Case& c : cases) {
        setSavedInt("star_chest_star", c.stored);
        setSavedInt("level_chest_level", c.stored);
        EXPECT_EQ(ItemStarChest::starCount(), c.read) << c.stored;
        EXPECT_EQ(ItemLevelChest::levelCount(), c.read) << c.stored;
        ItemStarChest::addStars(1);
        ItemLevelChest::addLevels(1);
        EXPECT_EQ(ItemStarChest::starCount(), c.afterOneMore) << c.stored;
        EXPECT_EQ(ItemLevelChest::levelCount(), c.afterOneMore) << c.stored;
    }
    setSavedInt("star_chest_star", 3);
    // 3 + INT_MAX does not fit an int, so the sum has to be limited before it is formed.
    ItemStarChest::addStars(INT_MAX);
    EXPECT_EQ(ItemStarChest::starCount(), 20);
    setSavedInt("level_chest_level", 3);
    // A negative amount lowers the count, but not below 0.
    ItemLevelChest::addLevels(INT_MIN);
    EXPECT_EQ(ItemLevelChest::levelCount(), 0);
}

TEST_F(StrangeSavedValuesTest, AHugeChestCountOpensOneChestOnly)
{
    for (const char* key : {"star_chest_star", "level_chest_level"}) {
        SCOPED_TRACE(key);
        setSavedInt(key, INT_MAX);
        engine::Node* layout = loadLayout(631);
        // The key is wrapped in a std::string to compare its text, not its address. The casts give
        // both branches the common base type that the conditional needs.
        ChestWidget* chest = std::string(key) == "star_chest_star" ? static_cast<ChestWidget*>(ItemStarChest::create())
                                                                  : static_cast<ChestWidget*>(ItemLevelChest::create());
        chest->attachToLayout(layout, scene);
        EXPECT_EQ(textLabelOf(childByEntries(layout, {50, 493}))->getString(), "20/20");
        tapNode(childByEntry(layout, 50));
        ASSERT_NE(scene->getChildByName("layerChestOpen"), nullptr);
        // The default of -1 tells a stored 0 from a key that is missing. Opening empties the chest
        // completely and does not just subtract 20 from the huge count.
        EXPECT_EQ(getSavedInt(key, -1), 0);
        // The opened layer goes before the second tap, so a layer found afterwards could only be a
        // new one.
        scene->removeChildByName("layerChestOpen");
        tapNode(childByEntry(layout, 50));
        EXPECT_EQ(scene->getChildByName("layerChestOpen"), nullptr);
        scene->removeAllChildren();
    }
}

TEST_F(StrangeSavedValuesTest, VillaCountsOutOfRangeShowWithoutFaultAndPayOnce)
{
    // The label shows the stored number as it is, without holding it to the 24 of the stage.
    setSavedInt("furnitureIndex_0", INT_MAX);
    ItemVillaButton* villa = ItemVillaButton::create();
    engine::Node* layout = loadLayout(698);
    villa->attachToLayout(layout, 0, scene);
    EXPECT_EQ(static_cast<engine::ui::Text*>(childByEntries(layout, {50, 700}))->getString(), "2147483647/24");

    // A negative stage completes like stage 0, and only once.
    setSavedInt("furnitureIndex_0", 24);
    // A stage of -3 is taken as 0, so completing it stores 1, not -2.
    setSavedInt("villaCollectTimes_0", -3);
    villa->refreshProgress(true);
    stepSeconds(4.0f);
    EXPECT_EQ(getSavedInt("villaCollectTimes_0", 0), 1);
    LayerRewardList3* popup = popupOf<LayerRewardList3>();
    ASSERT_NE(popup, nullptr);
    popup->removeFromParent();
    // The same 24 pieces are offered again. The stage is already 1, so neither a second popup nor
    // another step of the stage may follow.
    villa->refreshProgress(true);
    stepSeconds(4.0f);
    EXPECT_EQ(popupOf<LayerRewardList3>(), nullptr);
    EXPECT_EQ(getSavedInt("villaCollectTimes_0", 0), 1);
}

TEST_F(StrangeSavedValuesTest, StarsAtTheTopStayThere)
{
    // Three below the limit: the stars the button adds reach past it, and the total has to stop at
    // INT_MAX instead of wrapping round to a negative number.
    LayerVilla::setVillaStars(INT_MAX - 3);
    ItemStars* stars = ItemStars::create();
    stars->attachToLayout(loadLayout(695), scene);
    engine::Node* sender = engine::Node::create();
    // Calls the handler directly with a bare node as sender, so neither a layout button nor touch
    // dispatch takes part.
    stars->onButtonTouch(sender, engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(LayerVilla::villaStars(), INT_MAX);
}

TEST_F(StrangeSavedValuesTest, NegativeEventDiceAndDropsReadAsNoneAndTakeWhatIsAdded)
{
    struct Case {
        GameItem kind;
        const char* key;
    };
    const Case cases[] = {
        {kItemMonopolyDice, "monopoly_dice_count"},
        {kItemDreamDice, "dice_count"},
        {kItemJackpotDrops, "dropFreeCount"},
        {kItemAsiaDice, "asiajourney_config"},
    };
    for (const Case& c : cases) {
        for (int stored : {-5, INT_MIN}) {
            SCOPED_TRACE(std::string(c.key) + " " + std::to_string(stored));
            if (c.kind == kItemAsiaDice) {
                // The Asia dice are saved as text inside a configuration. Emptying the static
                // copies first keeps an earlier round's count from standing in for the text
                // written next, which is "0*-5" for -5.
                LayerAsiaJourney::configs.clear();
                engine::UserDefault::getInstance()->setStringForKey(c.key, "0*" + std::to_string(stored));
            } else {
                setSavedInt(c.key, stored);
            }
            EXPECT_EQ(ItemInventory::itemCount(c.kind), 0);
            ItemInventory::addItem(c.kind, 3);
            // The 3 are added to none: -5 has to give 3, not -2, or the player would lose what was
            // just received.
            EXPECT_EQ(ItemInventory::itemCount(c.kind), 3);
        }
    }
}

} // namespace
