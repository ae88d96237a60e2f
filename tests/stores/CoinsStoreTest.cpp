/*
 * Checks the saved coin balance without any widget: its start value, its limits at zero and
 * INT_MAX, and the notice sent on each change.
 */
#include "stores/ItemCoins.h"

#include <climits>

#include "StoresTestSupport.h"
#include "common/SavedSettings.h"

namespace {

class CoinsStoreTest : public stores_test::StoresTest {
protected:
    stores_test::NoticeRecorder notices{{"gold_count_change"}};
};

TEST_F(CoinsStoreTest, ANewSaveHasFiveThousandCoins)
{
    EXPECT_EQ(ItemCoins::coins(), 5000);
}

TEST_F(CoinsStoreTest, EveryChangeIsPostedAndTheBalanceNeverGoesBelowZero)
{
    ItemCoins::addCoins(0);
    EXPECT_EQ(ItemCoins::coins(), 5000);
    ItemCoins::addCoins(-6000);
    // The fallback of -1 shows that 0 was really written: 5000 - 6000 is clamped, not stored as
    // -1000.
    EXPECT_EQ(getSavedInt("goldCount", -1), 0);
    EXPECT_EQ(notices.posted.size(), 2u);
}

TEST_F(CoinsStoreTest, AHugePaymentSaturatesRatherThanWipingTheBalance)
{
    setSavedInt("goldCount", 2000000000);
    // The true sum, 4000000000, does not fit an int, so the balance stops at 2147483647.
    ItemCoins::addCoins(2000000000);
    EXPECT_EQ(ItemCoins::coins(), INT_MAX);
    ItemCoins::addCoins(INT_MIN);
    EXPECT_EQ(ItemCoins::coins(), 0);
}

TEST_F(CoinsStoreTest, ANegativeSavedBalanceReadsAsNone)
{
    setSavedInt("goldCount", -500);
    EXPECT_EQ(ItemCoins::coins(), 0);
    ItemCoins::addCoins(100);
    EXPECT_EQ(ItemCoins::coins(), 100);
}

} // namespace
