// The home map's popup chain: the rule of a pass on a table of made-up rows, and the real table's
// order walked on a home map.

#include "hub/HomePopupChain.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HubTestSupport.h"
#include "build/GameVillaGuide.h"
#include "common/SavedSettings.h"
#include "engine/platform/UserDefault.h"
#include "events/wheels/LayerTournamentStart.h"
#include "hub/LayerWatchVideoX2.h"
#include "level_data/LevelData.h"
#include "stores/EventClock.h"
#include "stores/SavedIntList.h"

namespace {

// A chain of fake rows: row i is due while due[i] holds; its showing is recorded; row 1 and 2 are
// typed (as the magical and flower sales are).
class ChainFixture {
public:
    // The row lambdas hold this and an index, and read due when a pass asks them. A test can
    // therefore change due after construction, but the fixture must stay where it was built: a
    // moved one would leave the lambdas pointing at the old object.
    explicit ChainFixture(int rows) : due(static_cast<std::size_t>(rows), false), asked(static_cast<std::size_t>(rows), 0)
    {
        std::vector<HomePopupChain::Row> table;
        for (int i = 0; i < rows; ++i) {
            HomePopupChain::Row row;
            row.typed = i == 1 || i == 2;
            row.due = [this, i] {
                // Counted before the answer is given, so a row that says no is counted too. That
                // separates a row that was asked and not due from one that was passed over.
                ++asked[static_cast<std::size_t>(i)];
                return static_cast<bool>(due[static_cast<std::size_t>(i)]);
            };
            row.show = [this, i] { shown.push_back(i); };
            table.push_back(row);
        }
        chain = std::make_unique<HomePopupChain>(table);
    }

    // Builds a fresh context for the pass, while the caller's state carries the number shown and
    // the chain mark from one pass to the next. Several calls with the same state therefore act as
    // one chain.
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
    // Declared last, so it is destroyed first, while the vectors its row lambdas refer to still
    // exist.
    std::unique_ptr<HomePopupChain> chain;
};

// The cases fill this struct by position, so a field added or moved here shifts the meaning of
// every value in the table below.
struct PassCase {
    const char* what;
    // How the map was entered. The cases use 0 for start-up, 1 for after a win, 2 for after a lost
    // level and 3 for back from a mini-game.
    int fromType;
    int shownBefore;
    std::vector<int> dueRows;
    // When set, the pass shows no row even if one is due, leaves the count alone and does not
    // release the shield.
    bool rewardPending;
    bool guideVisible;
    // Expected:
    int row;
    bool openLevelStart;
    // Expected mark after the pass. It is true after a popup at start-up or after a win and when a
    // reward is pending; it is false when nothing opened and after the one popup that follows a
    // mini-game.
    bool chainShown;
    // Equals shownBefore plus one when a row was shown at start-up or after a win. The popup after
    // a mini-game is not counted: row 4 opens there and the count stays 0.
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
    // The chain mark starts false, so a case that expects true proves that the pass itself set it.
    HomePopupChain::State state{c.fromType, c.shownBefore, false};
    const HomePopupChain::Outcome outcome = fixture.pass(state, c.rewardPending, c.guideVisible);
    EXPECT_EQ(outcome.row, c.row);
    // Compares the whole list of showings, so a pass that opened the right row and then another
    // one would fail here although outcome.row matched.
    EXPECT_EQ(fixture.shown, c.row >= 0 ? std::vector<int>{c.row} : std::vector<int>{});
    EXPECT_EQ(outcome.openLevelStart, c.openLevelStart);
    EXPECT_EQ(state.chainShown, c.chainShown);
    EXPECT_EQ(state.shownTimes, c.shownAfter);
    EXPECT_EQ(outcome.releaseShield, c.released);
    // The outcome's flag and the callback are two separate signals. This checks that they agree
    // and that the shield is released once and not repeatedly.
    EXPECT_EQ(fixture.releases, c.released ? 1 : 0);
}

// Two cases traced: with rows 1 and 3 due at start-up, typed row 1 is passed over, row 3 opens and
// the count goes from 0 to 1. With three already shown after a win, row 0 is due and still does
// not open; the pass answers -1 and asks for the level start, and the count stays 3.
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
        // GoogleTest accepts letters, digits and underscores in these names and requires them to
        // be unique within the suite. "start-up skips" becomes "start_up_skips", so two
        // descriptions that differ in punctuation alone would collide.
        std::string name = info.param.what;
        for (char& ch : name) {
            // The cast matters because std::isalnum is undefined for a negative value other than
            // EOF, which a plain char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

// The limit ends the chain, not a lack of due rows. Rows 0, 2 and 3 open and bring the count to 1,
// 2 and 3; the fourth pass finds 3 shown and asks for the level start while row 5 is still due.
// Row 2 is typed and takes its turn because the state says after a win.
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
        // Overwritten by each pass, so the check after the loop speaks of the fourth one.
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
    // Row 0 is asked and says no, typed rows 1 and 2 are skipped without a question, row 3 is due
    // and ends the search, and rows 4 and 5 are not reached.
    EXPECT_EQ(fixture.asked, (std::vector<int>{1, 0, 0, 1, 0, 0}));
}

// --- the real table ---------------------------------------------------------------------------
// The chain of a real home map after a win, walked row by row: before each pass the row to come
// and the one after it are both due, and the pass must open the first. Two rows of the table
// swapped open the later one first.

int now()
{
    return gameClockSeconds();
}

// For end times that are saved as a double under their key alone. Unlike storeEventEndTime it
// takes no static to update along with the saved value.
void endDouble(const char* key, int end)
{
    engine::UserDefault::getInstance()->setDoubleForKey(key, static_cast<double>(end));
}

template <typename T>
bool hasChild(const SceneHome* home)
{
    for (engine::Node* child : home->getChildren()) {
        if (dynamic_cast<T*>(child) != nullptr) {
            return true;
        }
    }
    return false;
}

bool hasNamed(const SceneHome* home, const std::string& name)
{
    return home->getChildByName(name) != nullptr;
}

bool hasEntry(const SceneHome* home, int entry)
{
    return hasNamed(home, stringTableEntry(entry));
}

// Takes the screens a row opened off the map again.
template <typename T>
void removeAll(SceneHome* home)
{
    // Walks a copy of the child list, because removeFromParent changes the map's own list and
    // would invalidate an iteration over it.
    for (engine::Node* child : std::vector<engine::Node*>(home->getChildren())) {
        if (dynamic_cast<T*>(child) != nullptr) {
            child->removeFromParent();
        }
    }
}

void removeEntry(SceneHome* home, int entry)
{
    home->removeChildByName(stringTableEntry(entry));
}

void endGuide(SceneHome* home)
{
    // The guide rows share this one layer. Left visible, it would meet half of the next guide
    // row's shown test, so it has to be hidden before the walk goes on.
    home->guideLayer()->setVisible(false);
}

// One row of the chain: what makes it due, how the map shows it, and how it goes again (and stays
// gone: a shown popup marks itself shown, a guide its step).
struct ChainRow {
    const char* what;
    // Runs twice for every row but the first: once as the row to come and once as the row under
    // test. It must therefore be repeatable, and the second run restores anything the previous
    // row's gone has put back.
    std::function<void()> due;
    // Must be false until the row has opened, since the walk also checks it for the row to come.
    // The guide rows test their saved step together with the layer's visibility, because the layer
    // alone does not tell which guide is up.
    std::function<bool(const SceneHome*)> shown;
    std::function<void(SceneHome*)> gone;
};

// Built on the first call and kept, so the reference stays valid for the whole run. The position
// in this list is the order the walk demands of the map: moving a row here changes what the test
// asserts.
const std::vector<ChainRow>& partRows()
{
    static const std::vector<ChainRow> rows = {
        {"monkey run restart", [] { LayerMonkeyRun::isRestart = true; },
         [](const SceneHome* home) { return hasEntry(home, 2152); }, [](SceneHome* home) { removeEntry(home, 2152); }},
        {"magical sale",
         [] {
             saveSavedIntList("magical_sale_config", {0, 3, 0, 0});
             // The sale's list may already be held in memory from an earlier question, so it is
             // dropped after the save to let the new numbers count.
             LayerMagicalSale::configs.clear();
         },
         [](const SceneHome* home) { return hasEntry(home, 180); }, [](SceneHome* home) { removeEntry(home, 180); }},
        {"flower sale",
         [] {
             LayerFlowerSale::configs.clear();
             // One second short of a full day of 86400 seconds.
             storeEventEndTime(LayerFlowerSale::endTime, LayerFlowerSale::kEndTimeKey, now() + 86399);
         },
         [](const SceneHome* home) { return hasEntry(home, 181); }, [](SceneHome* home) { removeEntry(home, 181); }},
        {"level quest guide", [] { setSavedInt("level_quest", 0); },
         [](const SceneHome* home) { return getSavedInt("level_quest", 0) == 1 && home->guideLayer()->isVisible(); },
         &endGuide},
        {"merge icon guide",
         [] {
             endDouble("merge_endtime", now() + 100000);
             setSavedInt("merge_guide", 0);
         },
         [](const SceneHome* home) { return getSavedInt("merge_guide", 0) == 1 && home->guideLayer()->isVisible(); },
         &endGuide},
        // The monthly pass comes from level 67 on.
        {"monthly pass icon guide",
         [] {
             // The level stays at 70 for the rows that follow, until the season pass row raises it
             // and then sets it back to 38.
             LevelData::setCurrentLevel(70);
             setSavedInt("monthly_guide", 0);
         },
         [](const SceneHome* home) { return getSavedInt("monthly_guide", 0) == 1 && home->guideLayer()->isVisible(); },
         &endGuide},
        {"treasure express icon guide",
         [] {
             storeEventEndTime(LayerTreasureExpress::endTime, LayerTreasureExpress::kEndTimeKey, now() + 3600);
             setSavedInt("te_guide", 0);
         },
         [](const SceneHome* home) { return getSavedInt("te_guide", 0) == 1 && home->guideLayer()->isVisible(); },
         &endGuide},
        {"jigsaw icon guide",
         [] {
             storeEventEndTime(LayerJigsawEvent::endTime, LayerJigsawEvent::kEndTimeKey, now() + 5000);
             // Step 0 makes the guide due again. Showing it moves the step to 1, which is what the
             // row's shown test waits for.
             LayerJigsawEvent::setGuideStep(0);
         },
         [](const SceneHome* home) { return LayerJigsawEvent::guideStep() == 1 && home->guideLayer()->isVisible(); },
         &endGuide},
        {"asia journey",
         [] {
             // All slots zero but the second, which holds the dice. Two dice make the event due to
             // open by itself.
             std::vector<int> config(LayerAsiaJourney::kSlots, 0);
             config[1] = 2;
             saveSavedIntList("asiajourney_config", config);
             LayerAsiaJourney::configs.clear();
             storeEventEndTime(LayerAsiaJourney::endTime, LayerAsiaJourney::kEndTimeKey, now() + 5000);
         },
         [](const SceneHome* home) { return hasEntry(home, 183); }, [](SceneHome* home) { removeEntry(home, 183); }},
        {"deals ladder", [] { storeEventEndTime(LayerWonderDeals::endTime, LayerWonderDeals::kEndTimeKey, now() + 100000); },
         [](const SceneHome* home) { return hasEntry(home, 184); }, [](SceneHome* home) { removeEntry(home, 184); }},
        {"daily login reward", [] { LayerDailyFeature::hasShow = false; },
         [](const SceneHome* home) { return hasChild<LayerDailyFeature>(home); },
         [](SceneHome* home) {
             removeAll<LayerDailyFeature>(home);
             LayerDailyFeature::hasShow = true;
         }},
        {"sale offer",
         [] {
             endDouble("sales_endtime", now() + 1000);
             setSavedInt("sales_canshow", 0);
         },
         [](const SceneHome* home) { return hasEntry(home, 174); }, [](SceneHome* home) { removeEntry(home, 174); }},
        {"treasure wheel",
         [] {
             storeEventEndTime(LayerTreasureWheel::endTime, LayerTreasureWheel::kEndTimeKey, now() + 3600);
             setSavedInt("treasure_wheel_canshow", 0);
         },
         [](const SceneHome* home) { return hasEntry(home, 179); }, [](SceneHome* home) { removeEntry(home, 179); }},
        {"villa guide",
         [] {
             // The villa has to be open, the star number set and the first-clear flag still false.
             // The row's gone puts back the first and the last; the star number of 50 stays.
             LayerVilla::villaOpen = true;
             setSavedInt("top_star_num", 50);
             setSavedBool("firstClearHouse", false);
         },
         [](const SceneHome* home) { return hasChild<GameVillaGuide>(home); },
         [](SceneHome* home) {
             removeAll<GameVillaGuide>(home);
             // Turned off by hand in two places, so the guide does not come up again in the passes
             // for later rows.
             setSavedBool("firstClearHouse", true);
             LayerVilla::villaOpen = false;
         }},
        // Its level lies past the first season's 200.
        {"season pass end", [] { LevelData::setCurrentLevel(230); },
         [](const SceneHome* home) { return hasNamed(home, "LayerClaimFarmPass"); },
         [](SceneHome* home) {
             home->removeChildByName("LayerClaimFarmPass");
             // Level 230 alone makes this row due, so taking the screen away is not enough:
             // without a level below the threshold it would open again ahead of every later row.
             LevelData::setCurrentLevel(38);
         }},
        {"piggy bank", [] { setSavedInt("piggy_show", 0); },
         [](const SceneHome* home) { return hasEntry(home, 173); }, [](SceneHome* home) { removeEntry(home, 173); }},
        {"rating", [] { LayerRateUs::hasShow = false; }, [](const SceneHome* home) { return hasChild<LayerRateUs>(home); },
         [](SceneHome* home) {
             removeAll<LayerRateUs>(home);
             // Sets the flag itself, so the row is off for the rest of the walk whether or not the
             // showing has set it.
             LayerRateUs::hasShow = true;
         }},
        {"tournament",
         [] {
             storeEventEndTime(LayerTournament::endTime, "tournament_endtime", now() + 100000);
             setSavedInt("tournament_showed", 0);
         },
         [](const SceneHome* home) { return hasChild<LayerTournamentStart>(home); },
         [](SceneHome* home) {
             removeAll<LayerTournamentStart>(home);
             setSavedInt("tournament_showed", 1);
         }},
        {"merge event",
         [] {
             endDouble("merge_endtime", now() + 100000);
             // The merge icon guide further up uses the same end time. The tickets and the zero
             // show time are what this row adns to it, and its gone writes the present time as the
             // last showing.
             setSavedInt("merge_ticket", 75);
             setSavedInt("merge_showtime", 0);
         },
         [](const SceneHome* home) { return hasNamed(home, "SceneMerge"); },
         [](SceneHome* home) {
             home->removeChildByName("SceneMerge");
             setSavedInt("merge_showtime", now());
         }},
        {"shell floors",
         [] {
             // An end one second short of the full run, so the event counts as begun a second ago.
             storeEventEndTime(LayerShellFloors::endTime, LayerShellFloors::kEndTimeKey,
                               now() + LayerShellFloors::kRunSeconds - 1);
         },
         [](const SceneHome* home) { return hasChild<LayerShellFloors>(home); }, &removeAll<LayerShellFloors>},
        {"monopoly", [] { storeEventEndTime(LayerMonopoly::endTime, LayerMonopoly::kEndTimeKey, now() + 400000); },
         [](const SceneHome* home) { return hasChild<LayerMonopoly>(home); }, &removeAll<LayerMonopoly>},
        // The board is a scene of its own: the map waits for the fade that no frame runs here.
        {"jackpot",
         [] {
             storeEventEndTime(GameJackpot::endTime, GameJackpot::kEndTimeKey, now() + 100000);
             // The row's gone is empty because the board is no child of the map: there is nothing
             // to take off, and the pending scene stays with the director.
             setSavedInt("dropFreeCount", 2);
         },
         [](const SceneHome*) { return engine::Director::getInstance()->getNextScene() != nullptr; },
         [](SceneHome*) {}},
        {"magic pair",
         [] {
             storeEventEndTime(LayerMagicPair::endTime, LayerMagicPair::kEndTimeKey, now() + LayerMagicPair::kRunSeconds - 1);
         },
         [](const SceneHome* home) { return hasEntry(home, 2070); }, [](SceneHome* home) { removeEntry(home, 2070); }},
        // The restart's screen of row 1 counts as shown: it is long ago now.
        {"monkey run",
         [] {
             setSavedInt("monkey_run_showtime", 0);
             storeEventEndTime(LayerMonkeyRun::endTime, LayerMonkeyRun::kEndTimeKey, now() + LayerMonkeyRun::kRunSeconds - 1);
         },
         [](const SceneHome* home) { return hasEntry(home, 2152); }, [](SceneHome* home) { removeEntry(home, 2152); }},
        // A fresh event opens its map, whose guide has not been shown yet; its videos' offer needs level 60.
        {"dream dash",
         [] {
             // High enough for the videos' offer and still below the level that would bring the
             // season pass end back.
             LevelData::setCurrentLevel(100);
             storeEventEndTime(LayerDreamDash::endTime, LayerDreamDash::kEndTimeKey, now() + LayerDreamDash::kRunSeconds - 5);
         },
         [](const SceneHome* home) { return hasEntry(home, 170); }, [](SceneHome* home) { removeEntry(home, 170); }},
        {"doubled reward offer", [] { setSavedInt("watchx2", LayerWatchVideoX2::kEveryTests - 1); },
         [](const SceneHome* home) { return hasEntry(home, 167); }, [](SceneHome* home) { removeEntry(home, 167); }},
        {"home build guide",
         [] {
             setSavedInt("top_star_num", 50);
             LayerHomeBuild::configs.clear();
         },
         [](const SceneHome* home) { return LayerHomeBuild::isButtonGuideShown() && home->guideLayer()->isVisible(); },
         &endGuide},
    };
    return rows;
}

class HomePopupChainOrder : public hub_test::HubTest {};

TEST_F(HomePopupChainOrder, AfterAWinTheMapShowsItsDuePopupsInTheTablesOrder)
{
    // Below the levels of the monthly pass and the season pass end, so both stay quiet until their
    // own rows raise the level.
    setLevel(38);
    const std::vector<ChainRow>& rows = partRows();
    // Stops the test at once when a row is added or dropped here without a decision about the
    // number, as the walk proves the order of just the rows it lists.
    ASSERT_EQ(rows.size(), 27u);
    SceneHome* home = runHome(kEnterAfterWin);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(rows[k].what);
        rows[k].due();
        if (k + 1 < rows.size()) {
            rows[k + 1].due();
        }
        // The count runs on across passes and a chain ends after three popups. Without this reset
        // the fourth row would meet the level start instead of opening.
        SceneHome::showLayerTimes = 0;
        home->runPopupChain();
        std::string opened;
        for (const ChainRow& row : rows) {
            // Gathers the names of all rows that look open, for the failure message. The two
            // monkey run rows test the same entry, so one such screen lists both names.
            opened += row.shown(home) ? std::string(" ") + row.what + ";" : "";
        }
        // Stops the walk at the first row that fails, because the later rows count on this one
        // having opened and gone. The message numbers rows from 1, so k = 0 reads "row 1".
        ASSERT_TRUE(rows[k].shown(home)) << "row " << k + 1 << " opens; open:" << opened;
        if (k + 1 < rows.size()) {
            // The row to come is due as well, so its absence is what proves the order. It also
            // fails if one pass opened both.
            EXPECT_FALSE(rows[k + 1].shown(home)) << "before row " << k + 2 << ", " << rows[k + 1].what;
        }
        rows[k].gone(home);
    }
    // Nothing left: on to the next level.
    SceneHome::showLayerTimes = 0;
    // The count is zero again, so the level start follows from no row being due and not from the
    // limit of three.
    home->runPopupChain();
    EXPECT_TRUE(hasEntry(home, 187));
}

} // namespace
