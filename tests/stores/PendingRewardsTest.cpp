/*
 * Checks the list of rewards that are owed but not yet paid, both through the saved list and
 * through shared PendingReward holders. Adding a reward saves it and returns its number; paying
 * moves an amount from the list to the coins or the inventory. A reward leaves the list once
 * nothing of it is owed, so paying again has no effect.
 */
#include "stores/PendingRewards.h"

#include "StoresTestSupport.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

using Entry = PendingRewards::Entry;

class PendingRewardsTest : public stores_test::StoresTest {};

TEST_F(PendingRewardsTest, ARewardIsOwedUntilPaidAndPaidOnce)
{
    const int coins = PendingRewards::add(kItemCoins, 100);
    const int lightning = PendingRewards::add(kItemLightning, 2);
    // Each reward is saved as number*item*amount: reward 1 is 100 of item 14 (coins), and reward 2
    // is 2 of item 3 (lightning).
    EXPECT_EQ(store()->getStringForKey(PendingRewards::kKey, ""), "1*14*100*2*3*2");
    EXPECT_EQ(ItemCoins::coins(), 5000) << "owed is not paid";

    EXPECT_TRUE(PendingRewards::pay(coins, 30));
    EXPECT_EQ(ItemCoins::coins(), 5030);
    EXPECT_EQ(PendingRewards::entries(), (std::vector<Entry>{{1, kItemCoins, 70}, {2, kItemLightning, 2}}));
    EXPECT_TRUE(PendingRewards::pay(coins, 500)) << "more than owed pays what is left";
    // Without an amount, pay() covers all that is left; false says that this number is no longer
    // owed.
    EXPECT_FALSE(PendingRewards::pay(coins));
    EXPECT_EQ(ItemCoins::coins(), 5100);

    PendingRewards::payAll();
    // The second call finds an empty list, so the lightning count is 3 + 2 = 5 and not 7.
    PendingRewards::payAll();
    EXPECT_EQ(ItemInventory::itemCount(kItemLightning), 5);
    EXPECT_FALSE(store()->hasKey(PendingRewards::kKey));
    EXPECT_FALSE(PendingRewards::pay(lightning));
    EXPECT_EQ(PendingRewards::add(kItemCoins, 1), 1) << "numbers start again once nothing is owed";
}

TEST_F(PendingRewardsTest, StrangeSavedListsPayWhatTheyHold)
{
    struct Case {
        const char* saved;
        std::vector<Entry> owed;
    };
    const Case cases[] = {
        {"", {}},
        {"7*14", {}},                                  // a cut tail is no reward
        {"7*14*50*9", {{7, kItemCoins, 50}}},          // nor the piece after it
        {"x*14*50", {{0, kItemCoins, 50}}},            // unreadable numbers read 0
        {"3*14*-50", {{3, kItemCoins, -50}}},          // owed as saved
        {"5*99*1*5*14*2", {{5, static_cast<GameItem>(99), 1}, {5, kItemCoins, 2}}},
    };
    for (const Case& c : cases) {
        store()->setStringForKey(PendingRewards::kKey, c.saved);
        EXPECT_EQ(PendingRewards::entries(), c.owed) << c.saved;
        PendingRewards::payAll();
        EXPECT_TRUE(PendingRewards::entries().empty()) << c.saved;
    }
    EXPECT_EQ(PendingRewards::add(kItemCoins, 1), 1);
}

TEST_F(PendingRewardsTest, TheLastHolderOfARewardPaysWhatIsLeft)
{
    {
        const std::shared_ptr<PendingReward> owed = PendingReward::create(kItemCoins, 25);
        // A second holder of the same reward: its payment of 10 leaves 15, which is paid once when
        // both go out of scope.
        const std::shared_ptr<PendingReward> copy = owed;
        copy->pay(10);
        EXPECT_EQ(ItemCoins::coins(), 5010);
    }
    EXPECT_EQ(ItemCoins::coins(), 5025);
    // With the store closed (the game shutting down) the rest stays owed for the next opening.
    auto owed = PendingReward::create(kItemCoins, 7);
    // The path has to be read before the store is closed, as it is needed to open the same file
    // again.
    const std::string file = store()->databasePath();
    engine::UserDefault::destroyInstance();
    // The last holder goes while no store is open, so there is nowhere to pay to and the saved
    // entry has to survive.
    owed.reset();
    engine::UserDefault::openAt(file);
    EXPECT_EQ(PendingRewards::entries().size(), 1u);
}

} // namespace
