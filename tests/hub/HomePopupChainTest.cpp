#include "hub/HomePopupChain.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

// A chain of fake rows: row i is due while due[i] holds; its showing is recorded; row 1 and 2 are
// typed (as the magical and flower sales are).
class ChainFixture {
public:
    explicit ChainFixture(int rows) : due(static_cast<std::size_t>(rows), false), asked(static_cast<std::size_t>(rows), 0)
    {
        std::vector<HomePopupChain::Row> table;
        for (int i = 0; i < rows; ++i) {
            HomePopupChain::Row row;
            row.typed = i == 1 || i == 2;
            row.due = [this, i] {
                ++asked[static_cast<std::size_t>(i)];
                return static_cast<bool>(due[static_cast<std::size_t>(i)]);
            };
            row.show = [this, i] { shown.push_back(i); };
            table.push_back(row);
        }
        chain = std::make_unique<HomePopupChain>(table);
    }

    HomePopupChain::Outcome pass(HomePopupChain::State& state, bool rewardPending = false, bool guideVisible = false)
    {
        HomePopupChain::Context context;
        context.rewardPending = rewardPending;
        context.guideVisible = [guideVisible] { return guideVisible; };
        context.releaseShield = [this] { ++releases; };
        return chain->runPass(state, context);
    }

    std::vector<char> due;
    std::vector<int> asked;
    std::vector<int> shown;
    int releases = 0;
    std::unique_ptr<HomePopupChain> chain;
};

struct PassCase {
    const char* what;
    int fromType;
    int shownBefore;
    std::vector<int> dueRows;
    bool rewardPending;
    bool guideVisible;
    // Expected:
    int row;
    bool openLevelStart;
    bool chainShown;
    int shownAfter;
    bool released;
};

class ChainPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(ChainPass, ChoosesCountsAndEnds)
{
    const PassCase& c = GetParam();
    ChainFixture fixture(6);
    for (int row : c.dueRows) {
        fixture.due[static_cast<std::size_t>(row)] = true;
    }
    HomePopupChain::State state{c.fromType, c.shownBefore, false};
    const HomePopupChain::Outcome outcome = fixture.pass(state, c.rewardPending, c.guideVisible);
    EXPECT_EQ(outcome.row, c.row);
    EXPECT_EQ(fixture.shown, c.row >= 0 ? std::vector<int>{c.row} : std::vector<int>{});
    EXPECT_EQ(outcome.openLevelStart, c.openLevelStart);
    EXPECT_EQ(state.chainShown, c.chainShown);
    EXPECT_EQ(state.shownTimes, c.shownAfter);
    EXPECT_EQ(outcome.releaseShield, c.released);
    EXPECT_EQ(fixture.releases, c.released ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChainPass,
    ::testing::Values(
        PassCase{"start-up skips a typed row for the next due", 0, 0, {1, 3}, false, false, 3, false, true, 1, true},
        PassCase{"after a win the typed row comes first", 1, 0, {1, 3}, false, false, 1, false, true, 1, true},
        PassCase{"after a win with nothing due: the level start", 1, 0, {}, false, false, -1, true, false, 0, true},
        PassCase{"a visible guide holds the level start back", 1, 0, {}, false, true, -1, false, false, 0, true},
        PassCase{"nothing due at start-up opens nothing", 0, 0, {}, false, false, -1, false, false, 0, true},
        PassCase{"after a lost level nothing due opens nothing", 2, 0, {}, false, false, -1, false, false, 0, true},
        PassCase{"three shown: the fourth pass ends on the level start", 1, 3, {0}, false, false, -1, true, false, 3,
                 true},
        PassCase{"two shown: a third still shows", 1, 2, {0}, false, false, 0, false, true, 3, true},
        PassCase{"a pending quest reward only marks the chain", 1, 0, {0}, true, false, -1, false, true, 0, false},
        PassCase{"back from a mini-game: one popup and no more", 3, 0, {4}, false, false, 4, false, false, 0, true}),
    [](const ::testing::TestParamInfo<PassCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(HomePopupChain, FourDuePopupsAfterAWinShowThreeThenTheLevelStart)
{
    ChainFixture fixture(6);
    for (int row : {0, 2, 3, 5}) {
        fixture.due[static_cast<std::size_t>(row)] = true;
    }
    HomePopupChain::State state{1, 0, false};
    std::vector<int> rows;
    bool levelStart = false;
    for (int pass = 0; pass < 4; ++pass) {
        const HomePopupChain::Outcome outcome = fixture.pass(state);
        rows.push_back(outcome.row);
        levelStart = outcome.openLevelStart;
        // Each popup is no longer due once it was shown.
        if (outcome.row >= 0) {
            fixture.due[static_cast<std::size_t>(outcome.row)] = false;
        }
    }
    EXPECT_EQ(rows, (std::vector<int>{0, 2, 3, -1}));
    EXPECT_TRUE(levelStart);
    EXPECT_FALSE(state.chainShown);
    EXPECT_EQ(state.shownTimes, 3);
}

TEST(HomePopupChain, TypedRowsAreNotAskedAtStartUpAndRowsAfterTheDueOneAreNotAsked)
{
    // Some tests count themselves (the doubled-reward offer): asking one is not free.
    ChainFixture fixture(6);
    fixture.due[3] = true;
    HomePopupChain::State state{0, 0, false};
    fixture.pass(state);
    EXPECT_EQ(fixture.asked, (std::vector<int>{1, 0, 0, 1, 0, 0}));
}

} // namespace
