#include "events/minigames/ShellRules.h"

#include "MiniGamesTestSupport.h"
#include "common/CommonTestSupport.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"

namespace {

using minigames_test::ScriptedClock;
using minigames_test::ScriptedDraws;
using minigames_test::scripted;

TEST(ShellRules, TheContentsFollowTheirThreeDraws)
{
    // Shell 0: kind 5, no timed draw. Shell 1: kind 7, a timed chance but the clock's digit is 7,
    // then turned into 2 + 3. Shell 2: kind 0, timed with the digit 3: 9 + 2. Shell 3: kind 12 kept.
    ScriptedDraws draws({5, 30, 7, 10, 40, 3, 0, 20, 2, 12, 99, 50});
    ScriptedClock clock({1000, 1007, 1003, 1000});
    const shell_rules::Contents contents = shell_rules::drawContents(scripted(draws), scripted(clock));
    EXPECT_EQ(contents, (shell_rules::Contents{5, 5, 11, 12}));
    EXPECT_EQ(draws.taken(), 12u);
}

struct GhostCase {
    int picked;
    int floor;
    int ghostFloor;
    int clock;
    int thresholdDraw;
    bool caught;
    int ghostFloorAfter;
};

TEST(ShellRules, TheGhostWaitsByItsRules)
{
    const GhostCase cases[] = {
        {2, 0, -1, 2, 0, false, -1},    // the first floors never: the ghost moves to the next shell
        {3, 3, -1, 3, 0, false, -1},
        {1, 12, 10, 1, 0, false, 10},   // two floors after a catch: moved away
        {1, 13, 10, 1, 2, true, 13},    // three floors after: by chance
        {1, 13, 10, 2, 2, false, 10},
        {0, 4, -1, 1, 0, true, 4},      // a fresh run on floor 4: threshold 5, forced
        {0, 4, -1, 1, 1, false, -1},    // threshold 6: only by chance
        {0, 5, -1, 1, 2, true, 5},      // floor 5: always forced
        {2, 28, 25, 0, 0, true, 28},    // threshold 2 on floor 28
        {2, 28, 25, 0, 2, false, 25},   // threshold 4 on floor 28
        {0, 30, 26, 0, 0, true, 29},    // the top counts as floor 29
    };
    for (const GhostCase& c : cases) {
        ScriptedDraws draws({c.thresholdDraw});
        ScriptedClock clock({c.clock});
        const shell_rules::Ghost ghost = shell_rules::placeGhost(c.picked, c.floor, c.ghostFloor, scripted(draws), scripted(clock));
        EXPECT_EQ(ghost.caught, c.caught) << "floor " << c.floor << ", clock " << c.clock;
        EXPECT_EQ(ghost.caught, ghost.shell == c.picked) << "floor " << c.floor;
        EXPECT_EQ(ghost.ghostFloor, c.ghostFloorAfter) << "floor " << c.floor;
    }
    // Below floor 4 no clock and no draw brings the ghost into the picked shell.
    for (int floor = 0; floor < 4; ++floor) {
        for (int clockValue = 0; clockValue < 8; ++clockValue) {
            for (int draw = 0; draw < 3; ++draw) {
                ScriptedDraws draws({draw});
                ScriptedClock clock({clockValue});
                EXPECT_FALSE(shell_rules::placeGhost(clockValue % 4, floor, -1, scripted(draws), scripted(clock)).caught);
            }
        }
    }
}

TEST(ShellRules, PricesAndAmounts)
{
    const int starts[][2] = {{7, 6000}, {0, 20000}, {9, 2000}, {10, 0}, {12, 0}, {-3, 20000}};
    for (const auto& s : starts) {
        EXPECT_EQ(shell_rules::startPrice(s[0]), s[1]) << s[0] << " tickets";
    }
    const int revives[][2] = {{0, 0}, {1, 15000}, {2, 15000}, {3, 35000}, {10, 35000}, {40, 35000}, {-1, 0}};
    for (const auto& r : revives) {
        EXPECT_EQ(shell_rules::revivePrice(r[0]), r[1]) << r[0] << " revives";
    }
    EXPECT_EQ(shell_rules::amountText(0, 3000), "3000");
    EXPECT_EQ(shell_rules::amountText(1, 60), "60min");
    EXPECT_EQ(shell_rules::amountText(10, 20), "20min");
    EXPECT_EQ(shell_rules::amountText(4, 2), "x2");
    EXPECT_EQ(shell_rules::amountText(12, 1), "x1");
    EXPECT_EQ(shell_rules::floorAfterReward(0), 1);
    EXPECT_EQ(shell_rules::floorAfterReward(28), 29);
    EXPECT_EQ(shell_rules::floorAfterReward(29), 30);
    EXPECT_EQ(shell_rules::payout(0, 2, 28), 3000);
    EXPECT_EQ(shell_rules::payout(0, 2, 29), 103000);
    EXPECT_EQ(shell_rules::payout(8, 3, 30), 30);
}

class ShellPayoutTest : public common_test::CommonTest {
protected:
    void SetUp() override
    {
        CommonTest::SetUp();
        setDate(2026, 6, 10, 12);
    }
};

TEST_F(ShellPayoutTest, AClaimPaysEveryKindWhereItBelongsAndClearsTheCounts)
{
    const int coins = ItemCoins::coins();
    const int boosters = ItemInventory::itemCount(kItemExtraShots);
    const int levelBoosters = ItemInventory::itemCount(kItemLevelBooster);
    shell_rules::Counts counts{};
    counts[0] = 2;   // 3000 coins and the top's 100000
    counts[1] = 1;   // 30 minutes of unlimited lives
    counts[4] = 3;   // three of item 4
    counts[7] = 1;   // one of item 0
    counts[9] = 2;   // 20 minutes of item 8
    shell_rules::payAll(counts, 30);
    EXPECT_EQ(ItemCoins::coins(), coins + 103000);
    EXPECT_EQ(LayerLives::unlimitedSecondsLeft(), 1800);
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraShots), boosters + 3);
    EXPECT_EQ(ItemInventory::itemCount(kItemLevelBooster), levelBoosters + 1);
    EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(kItemExtraShotsTimed), 1200);
    EXPECT_EQ(counts, shell_rules::Counts{});
}

TEST(ShellRewardList, RowsOfSixCentredOnTheMiddle)
{
    using V = std::vector<engine::Vec2>;
    EXPECT_EQ(LayerShellFloors::rewardListPositions(1, 70, -257, -222, -292), (V{{0, -257}}));
    EXPECT_EQ(LayerShellFloors::rewardListPositions(2, 70, -257, -222, -292), (V{{-35, -257}, {35, -257}}));
    EXPECT_EQ(LayerShellFloors::rewardListPositions(3, 70, -257, -222, -292), (V{{-70, -257}, {0, -257}, {70, -257}}));
    const V seven = LayerShellFloors::rewardListPositions(7, 70, -257, -222, -292);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(seven.front(), engine::Vec2(-175, -222));
    EXPECT_EQ(seven[5], engine::Vec2(175, -222));
    EXPECT_EQ(seven[6], engine::Vec2(0, -292));
    EXPECT_TRUE(LayerShellFloors::rewardListPositions(0, 70, -257, -222, -292).empty());
}

} // namespace
