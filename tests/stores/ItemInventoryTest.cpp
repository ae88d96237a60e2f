/*
 * Checks how ItemInventory counts, prices, unlocks and pays items, and which store each kind
 * really lives in. Plain kinds are kept under a key built from their number, timed kinds as an end
 * time in seconds, while coins, lives and event dice go to the stores of their owners. Many checks
 * therefore add through ItemInventory and read back through the owner or the raw saved key.
 * NoticeRecorder collects the posted notices in order, so a missing, extra or misplaced one fails
 * a comparison. The last test drops the settings store and reads everything again.
 */
#include "stores/ItemInventory.h"

#include <climits>

#include "StoresTestSupport.h"
#include "common/SavedSettings.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerMonopoly.h"
#include "events/wheels/GameJackpot.h"
#include "stores/ItemCoins.h"
#include "stores/LayerLives.h"

namespace {

using stores_test::NoticeRecorder;

class ItemInventoryTest : public stores_test::StoresTest {
protected:
    void SetUp() override
    {
        StoresTest::SetUp();
        // configs is static and would otherwise carry one test's event setup into the next.
        LayerAsiaJourney::configs.clear();
    }
    // Only these four names are recorded, so an empty list means none of them was posted, not that
    // nothing was.
    NoticeRecorder notices{{"booster_count_change", "refresh_level_chest", "refresh_star_chest", "gold_count_change"}};
};

TEST_F(ItemInventoryTest, ANewSaveOwnsThreeOfEveryBoosterNoPerksAndTheStartingCoins)
{
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), 3);
    // Kinds without a meaning of their own, such as kItemNone or 77, still read as the default
    // three.
    EXPECT_EQ(ItemInventory::itemCount(kItemNone), 3);
    EXPECT_EQ(ItemInventory::itemCount(static_cast<GameItem>(77)), 3);
    // Perks are the exception to the default of three and start at zero.
    EXPECT_EQ(ItemInventory::itemCount(kItemPerkCoins), 0);
    EXPECT_EQ(ItemInventory::itemCount(kItemPerkAll), 0);
    EXPECT_EQ(ItemInventory::itemCount(kItemCoins), 5000);
    EXPECT_EQ(ItemInventory::itemCount(kItemMonopolyDice), 3);
    EXPECT_FALSE(ItemInventory::isUnlimited(kItemLightningTimed));
    EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(kItemLightning), 0);
}

TEST_F(ItemInventoryTest, CountsNeverGoBelowZeroAndEveryCounterChangeIsPosted)
{
    ItemInventory::addItem(kItemGlowworms, -10);
    // The default of -1 tells a stored zero from a key that was never written. 3 - 10 is held at
    // 0.
    EXPECT_EQ(getSavedInt("booster_count5", -1), 0);
    ItemInventory::addItem(kItemNone, 2);
    // kItemNone is not refused: it is counted under its own number, -1, and goes from 3 to 5.
    EXPECT_EQ(getSavedInt("booster_count-1", -1), 5);
    EXPECT_EQ(notices.posted, (std::vector<std::string>{"booster_count_change", "booster_count_change"}));
}

TEST_F(ItemInventoryTest, TimedKindsCountMinutesFromNowOrFromTheRunningEnd)
{
    const int start = now();
    ItemInventory::addItem(kItemLightningTimed, 15);
    // The amount is in minutes and the saved end in seconds: 15 * 60 = 900.
    EXPECT_EQ(getSavedInt("unlimitied_booster_end_time7", 0), start + 900);
    advance(300);
    ItemInventory::addItem(kItemLightningTimed, 15);
    // 300 seconds have passed, but the buff still runs, so the new 15 minutes are added to its old
    // end: 900 + 900 = 1800, with 1500 left.
    EXPECT_EQ(getSavedInt("unlimitied_booster_end_time7", 0), start + 1800);
    // The pre-level booster answers for its timed twin.
    EXPECT_TRUE(ItemInventory::isUnlimited(kItemLightning));
    EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(kItemLightning), 1500);
    EXPECT_TRUE(notices.posted.empty());

    // A buff that ran out starts again from now.
    advance(2000);
    EXPECT_FALSE(ItemInventory::isUnlimited(kItemLightning));
    ItemInventory::addItem(kItemDoubleCoins, 1);
    EXPECT_EQ(getSavedInt("unlimitied_booster_end_time18", 0), now() + 60);
}

TEST_F(ItemInventoryTest, AllPerksAddToEachPerkAndTellTheChests)
{
    // kItemPerkAll is spread over the four perks. Each starts at zero, so a count of 5 shows that
    // it was paid exactly once.
    ItemInventory::addItem(kItemPerkAll, 5);
    for (GameItem perk : {kItemPerkCoins, kItemPerkLives, kItemPerkLevelChest, kItemPerkStarChest}) {
        EXPECT_EQ(ItemInventory::itemCount(perk), 5) << perk;
    }
    // The whole list is compared, so the place of each chest refresh among the count notices is
    // fixed as well.
    EXPECT_EQ(notices.posted, (std::vector<std::string>{"booster_count_change", "booster_count_change",
                                                        "refresh_level_chest", "booster_count_change",
                                                        "refresh_star_chest"}));
}

TEST_F(ItemInventoryTest, RoutedKindsChangeTheirOwnersStores)
{
    ItemInventory::addItem(kItemCoins, 250);
    EXPECT_EQ(ItemCoins::coins(), 5250);
    ItemInventory::addItem(kItemMonopolyDice, 4);
    EXPECT_EQ(LayerMonopoly::diceCount(), 7);
    // Starting below the full five makes it visible that unlimited time also refills the lives.
    LayerLives::setLivesCount(2);
    ItemInventory::addItem(kItemUnlimitedLives, 30);
    EXPECT_EQ(LayerLives::unlimitedSecondsLeft(), 1800);
    EXPECT_EQ(LayerLives::livesCount(), 5);
    ItemInventory::addItem(kItemDreamStars, 100);
    // The stars must not leave a counter behind in the inventory's own keys.
    EXPECT_FALSE(store()->hasKey("booster_count22"));
    // Of the four kinds added here, only the coins post one of the recorded notices.
    EXPECT_EQ(notices.posted, (std::vector<std::string>{"gold_count_change"}));
}

// The dice and drops paid into an event's store are counted there too; reading the inventory's
// own key would show the three of a new save for ever.
TEST_F(ItemInventoryTest, EventDiceAndDropsAreCountedWhereTheyArePaid)
{
    struct Case {
        GameItem kind;
        int before;
    };
    // Each kind goes from its start to start + 4 and then, by taking 100, down to zero and no
    // further. The dash dice start at 3, the other two at 0.
    for (const Case& c : {Case{kItemDreamDice, 3}, Case{kItemJackpotDrops, 0}, Case{kItemAsiaDice, 0}}) {
        EXPECT_EQ(ItemInventory::itemCount(c.kind), c.before) << c.kind;
        ItemInventory::addItem(c.kind, 4);
        EXPECT_EQ(ItemInventory::itemCount(c.kind), c.before + 4) << c.kind;
        ItemInventory::addItem(c.kind, -100);
        EXPECT_EQ(ItemInventory::itemCount(c.kind), 0) << c.kind;
    }
    // The owners are asked directly, to prove that the inventory and the event read the same
    // number.
    EXPECT_EQ(LayerDreamDash::getDiceCount(), 0);
    EXPECT_EQ(GameJackpot::freeDrops(), 0);
    EXPECT_EQ(LayerAsiaJourney::dice(), 0);
}

TEST_F(ItemInventoryTest, LargeRewardsSaturateInsteadOfWrappingToAnEmptyCount)
{
    // INT_MAX - 5 + 100 does not fit an int. A wrapped sum would be negative and read as zero, so
    // the player would lose everything.
    setSavedInt("booster_count3", INT_MAX - 5);
    ItemInventory::addItem(kItemLightning, 100);
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), INT_MAX);

    setSavedInt("goldCount", INT_MAX - 1);
    ItemInventory::addItem(kItemCoins, 1000);
    EXPECT_EQ(ItemCoins::coins(), INT_MAX);

    // Here the conversion of minutes to seconds would overflow before any addition, and the end
    // time must still stop at INT_MAX.
    ItemInventory::addItem(kItemBoardBoostersTimed, INT_MAX);
    EXPECT_EQ(getSavedInt("unlimitied_booster_end_time10", 0), INT_MAX);
    EXPECT_TRUE(ItemInventory::isUnlimited(kItemBoardBoosters));
    // Extending an end that is already at the limit must leave it there.
    ItemInventory::addItem(kItemBoardBoostersTimed, 10);
    EXPECT_EQ(getSavedInt("unlimitied_booster_end_time10", 0), INT_MAX);

    setSavedInt("dropFreeCount", INT_MAX);
    ItemInventory::addItem(kItemJackpotDrops, 5);
    EXPECT_EQ(GameJackpot::freeDrops(), INT_MAX);
}

TEST_F(ItemInventoryTest, AStrangeSavedCountReadsAsNone)
{
    setSavedInt("booster_count4", -40);
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraShots), 0);
    ItemInventory::addItem(kItemExtraShots, 2);
    // The addition starts from the corrected zero, not from -40, which would have kept the count
    // at none.
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraShots), 2);
}

TEST_F(ItemInventoryTest, ABoosterIsFreeOnTheLevelThatIntroducesIt)
{
    struct Case {
        int level;
        GameItem kind;
        bool unlimited;
    };
    // The pairs at 13 and 14 show that the free use lasts for one level. kItemBarBooster4 unlocks
    // at 5 but is not free there.
    const Case cases[] = {
        {13, kItemLevelBooster, true}, {14, kItemLevelBooster, false}, {21, kItemBlueBall, true},
        {23, kItemBarBooster3, true},  {16, kItemBarBooster5, true},   {5, kItemBarBooster4, false},
        {11, kItemLightning, false},
    };
    for (const Case& c : cases) {
        LevelData::setCurrentLevel(c.level);
        EXPECT_EQ(ItemInventory::isUnlimited(c.kind), c.unlimited) << c.level;
        // Free use by level has no timer behind it, so a caller must not take zero seconds left to
        // mean that the booster is limited.
        EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(c.kind), 0) << c.level;
    }
    LevelData::setCurrentLevel(14);
    // Away from its free level the booster is unlimited again as soon as a saved end time lies
    // ahead.
    setSavedInt("unlimitied_booster_end_time0", now() + 10);
    EXPECT_TRUE(ItemInventory::isUnlimited(kItemLevelBooster));
}

TEST_F(ItemInventoryTest, BoosterPricesFollowTheLevelBands)
{
    struct Case {
        GameItem kind;
        int level;
        int price;
    };
    // Several entries sit on both sides of a band edge, such as 13 and 14, 1499 and 1500 or 199
    // and 200, and the higher price starts at the upper level itself. Kinds that are not sold cost
    // 0.
    const Case cases[] = {
        {kItemBlueBall, 13, 2000},       {kItemBlueBall, 14, 3500},       {kItemBlueBall, 1500, 13000},
        {kItemBarBooster5, 66, 5000},    {kItemLevelBooster, 1499, 6000}, {kItemLevelBooster, 1500, 12000},
        {kItemBarBooster3, 105, 10000},  {kItemBarBooster4, 3000, 7000},  {kItemLightning, 199, 1000},
        {kItemLightning, 200, 1500},     {kItemExtraShots, 625, 3000},    {kItemGlowworms, 999, 4000},
        {kItemBoardBoosters, 65, 1000},  {kItemExtraMoves, 40, 0},        {kItemBarBooster6, 40, 0},
        {kItemCoins, 40, 0},
    };
    for (const Case& c : cases) {
        LevelData::setCurrentLevel(c.level);
        EXPECT_EQ(ItemInventory::boosterPrice(c.kind), c.price) << c.kind << " at " << c.level;
    }
}

TEST_F(ItemInventoryTest, BoostersUnlockAtTheirLevel)
{
    LevelData::setCurrentLevel(11);
    EXPECT_FALSE(ItemInventory::isUnlocked(kItemExtraShots));
    // The unlock level itself already counts as unlocked.
    LevelData::setCurrentLevel(12);
    EXPECT_TRUE(ItemInventory::isUnlocked(kItemExtraShots));
    LevelData::setCurrentLevel(3000);
    EXPECT_FALSE(ItemInventory::isUnlocked(kItemBarBooster6));
    // An unlock level of 0 stands for never, not for open from the start: even level 3000 does not
    // unlock this kind.
    EXPECT_EQ(ItemInventory::unlockLevel(kItemBarBooster6), 0);
    EXPECT_EQ(ItemInventory::unlockLevel(kItemBarBooster4), 5);
}

TEST_F(ItemInventoryTest, RewardsPayBoostersCoinsDiceAndTimedKindsOnly)
{
    // addReward is narrower than addItem: these three kinds are dropped without a word, and the
    // two keys checked below stay unwritten.
    ItemInventory::addReward(kItemBarBooster3, 5);
    ItemInventory::addReward(kItemMonkeyTicket, 5);
    ItemInventory::addReward(kItemNone, 5);
    EXPECT_FALSE(store()->hasKey("booster_count11"));
    EXPECT_FALSE(store()->hasKey("booster_count19"));

    // Timed boosters are still given in minutes here: 10 become 600 seconds.
    ItemInventory::addReward(kItemLightningTimed, 10);
    EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(kItemLightning), 600);
    ItemInventory::addReward(kItemBoardBoosters, 2);
    EXPECT_EQ(ItemInventory::itemCount(kItemBoardBoosters), 5);
    ItemInventory::addReward(kItemCoins, 100);
    EXPECT_EQ(ItemCoins::coins(), 5100);
    ItemInventory::addReward(kItemMonopolyDice, 1);
    EXPECT_EQ(LayerMonopoly::diceCount(), 4);
}

// Unlimited lives are kept by the lives store; a reward of them counts seconds there.
TEST_F(ItemInventoryTest, UnlimitedLivesRewardsReachTheLivesStore)
{
    // The unit differs by entry point: addItem turns 30 into 1800 seconds, while addReward passes
    // 3600 on as seconds.
    ItemInventory::addReward(kItemUnlimitedLives, 3600);
    EXPECT_EQ(LayerLives::unlimitedSecondsLeft(), 3600);
    EXPECT_FALSE(store()->hasKey("unlimitied_booster_end_time16"));
}

} // namespace

namespace {

class SavedStoresTest : public stores_test::StoresTest {};

// What the player owns is in the settings store the moment it changes: a restart finds it all.
TEST_F(SavedStoresTest, CountsBalancesAndTimersSurviveARestart)
{
    ItemInventory::addItem(kItemGlowworms, 4);
    ItemInventory::addItem(kItemDoubleCoins, 10);
    ItemInventory::addItem(kItemPerkLives, 20);
    ItemInventory::addItem(kItemCoins, -1000);
    ItemInventory::addItem(kItemJackpotDrops, 2);
    ItemInventory::addItem(kItemAsiaDice, 3);
    LayerLives::setLivesCount(3);
    LayerLives::addUnlimitedLivesTime(600);
    // Set after the unlimited time, because granting that can refill the lives; 4 is then a value
    // that neither the refill nor the earlier 3 would give.
    LayerLives::setLivesCount(4);
    const int clockStart = getSavedInt("lose_lives_time", 0);

    // Dropping the instance and the static configs leaves only what was saved, so each value below
    // has to come back from the store.
    engine::UserDefault::destroyInstance();
    LayerAsiaJourney::configs.clear();

    EXPECT_EQ(ItemInventory::itemCount(kItemGlowworms), 7);
    EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(kItemDoubleCoins), 600);
    EXPECT_EQ(ItemInventory::itemCount(kItemPerkLives), 20);
    EXPECT_EQ(ItemCoins::coins(), 4000);
    EXPECT_EQ(ItemInventory::itemCount(kItemJackpotDrops), 2);
    EXPECT_EQ(ItemInventory::itemCount(kItemAsiaDice), 3);
    EXPECT_EQ(LayerLives::livesCount(), 4);
    EXPECT_EQ(LayerLives::unlimitedSecondsLeft(), 600);
    // Reading the lives after the restart must not start their clock anew.
    EXPECT_EQ(getSavedInt("lose_lives_time", 0), clockStart);
}

} // namespace
