/*
 * Checks the arithmetic and the saved state of a path of eight stations that is paid for with
 * tickets. The rules for progress, costs, chests and showing take plain numbers or scripted draws
 * and need no fixture. The state tests write raw values under the keys of LayerMagicPair, call
 * ticket_path and read the settings back, so they see what was really stored. The progress
 * function is also compared with a slow walk written here as its reference.
 */
#include "events/minigames/TicketPath.h"

#include <climits>

#include "MiniGamesTestSupport.h"
#include "common/CommonTestSupport.h"
#include "common/SavedSettings.h"

namespace {

using minigames_test::ScriptedDraws;
using minigames_test::scripted;

// The first two fields go in. Of the results, levels is how many stations the tickets pay for,
// left is what remains, and cost is the price of the station where the walk stops.
struct ProgressCase {
    int tickets;
    int station;
    int levels;
    int left;
    int cost;
};

TEST(TicketPathProgress, WalksOnFromTheStationAndRoundsAgainPastTheLast)
{
    // The row of 100 tickets at station 1, traced: 100 - 30 - 32 - 34 leaves 4, less than the 36
    // of station 4, so the walk stops after 3 levels.
    const ProgressCase cases[] = {
        {30, 1, 1, 0, 32},        // a first run: exactly station 1
        {29, 1, 0, 29, 30},
        {100, 1, 3, 4, 36},       // 30 + 32 + 34
        {100, 8, 3, 0, 34},       // 38, then 30 and 32 of the next round
        {282, 1, 8, 0, 30},       // one whole round
        {0, 9, 0, 0, 30},         // above station 8 the walk starts again at station 1
        {-5, 1, 0, 0, 30},        // a damaged negative count pays nothing
        {31, 0, 1, 1, 32},        // a damaged station counts as station 1
    };
    for (const ProgressCase& c : cases) {
        const ticket_path::Progress p = ticket_path::ticketProgress(c.tickets, c.station);
        EXPECT_EQ(p.levels, c.levels) << c.tickets << " tickets at station " << c.station;
        EXPECT_EQ(p.left, c.left) << c.tickets << " tickets at station " << c.station;
        EXPECT_EQ(p.cost, c.cost) << c.tickets << " tickets at station " << c.station;
    }
}

// The walk as it reads: one station at a time, round after round.
ticket_path::Progress walkOneByOne(int tickets, int station)
{
    // Indexed by station - 1. The eight prices add up to 282, the cost of one whole round.
    const int costs[] = {30, 32, 34, 36, 36, 38, 38, 38};
    ticket_path::Progress p;
    // Only stations above 8 are folded back to 1, so callers must pass 1 or more, since costs is
    // read at s - 1.
    int s = station > 8 ? 1 : station;
    for (;;) {
        const int cost = costs[s - 1];
        // Strictly less: a count equal to the price still pays, so 30 tickets at station 1 give
        // one level and leave 0.
        if (tickets < cost) {
            p.left = tickets;
            p.cost = cost;
            return p;
        }
        ++p.levels;
        tickets -= cost;
        s = s == 8 ? 1 : s + 1;
    }
}

TEST(TicketPathProgress, WholeRoundsAtOnceGiveTheSameAsTheWalk)
{
    // Station 9 covers the fold back to station 1, and 1200 tickets are more than four whole
    // rounds (4 * 282 = 1128), so the shortcut is compared across several round borders.
    for (int station = 1; station <= 9; ++station) {
        for (int tickets = 0; tickets <= 1200; ++tickets) {
            const ticket_path::Progress fast = ticket_path::ticketProgress(tickets, station);
            const ticket_path::Progress slow = walkOneByOne(tickets, station);
            ASSERT_EQ(fast.levels, slow.levels) << tickets << " tickets at station " << station;
            ASSERT_EQ(fast.left, slow.left) << tickets << " tickets at station " << station;
            ASSERT_EQ(fast.cost, slow.cost) << tickets << " tickets at station " << station;
        }
    }
    // The largest count: its rest of 67 after whole rounds covers 30 and 32.
    const ticket_path::Progress p = ticket_path::ticketProgress(INT_MAX, 1);
    // Dividing before multiplying keeps the value inside an int: 7615190 rounds * 8 + 2 =
    // 60921522.
    EXPECT_EQ(p.levels, INT_MAX / ticket_path::kRoundCost * 8 + 2);
    EXPECT_EQ(p.left, 5);
    EXPECT_EQ(p.cost, 34);
}

TEST(TicketPathRules, CostsChestsAndTheirRewards)
{
    // Here a station out of range is clamped to the nearest end, so 9 costs 38, while
    // ticketProgress treats station 9 as station 1 and asks 30.
    const int costs[][2] = {{1, 30}, {4, 36}, {5, 36}, {8, 38}, {9, 38}, {1000, 38}, {0, 30}, {-3, 30}};
    for (const auto& c : costs) {
        EXPECT_EQ(ticket_path::stationCost(c[0]), c[1]) << "station " << c[0];
    }
    // Chest j shows open once the path stands past station 2j + 2.
    const struct {
        int station;
        // Chest 3 needs a station past 8, so it stays shut even in the row for station 8.
        bool open[4];
    } chests[] = {{1, {false, false, false, false}}, {2, {false, false, false, false}},
                  {3, {true, false, false, false}},  {4, {true, false, false, false}},
                  {7, {true, true, true, false}},    {8, {true, true, true, false}}};
    for (const auto& c : chests) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(ticket_path::chestOpenAt(j, c.station), c.open[j]) << "chest " << j << " at " << c.station;
        }
    }
    // Both reward calls share this script, so their order matters: station 2 uses up the 7 and
    // station 8 the 3.
    ScriptedDraws draws({7, 3});
    const std::vector<Item> second = ticket_path::chestRewards(2, scripted(draws));
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].kind, kItemCoins);
    EXPECT_EQ(second[0].count, 3000);
    EXPECT_EQ(second[1].kind, kItemExtraMoves);  // 7 % 2
    const std::vector<Item> last = ticket_path::chestRewards(8, scripted(draws));
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].count, 10000);
    EXPECT_EQ(last[1].kind, kItemExtraShots);
    EXPECT_EQ(last[2].kind, kItemGlowworms);  // 2 + 3 % 4
    EXPECT_TRUE(ticket_path::chestRewards(3, scripted(draws)).empty());
}

TEST(TicketPathRules, ShowsItselfFreshOrWithEnoughTicketsAfterTheCooldown)
{
    // Each row passes now + left as the end of the event, so window - left is the time since its
    // start: 172784 left means 16 s. A showtime of 0 lies far more than 900 s before this now.
    constexpr int now = 1000000;
    constexpr int window = 172800;
    const struct {
        int left;
        bool enough;
        int showtime;
        bool shows;
    } cases[] = {
        {172790, false, 0, true},            // started 10 s ago: tickets do not matter
        {172790, false, now - 901, true},
        {172790, false, now - 900, false},   // shown 900 s ago: not yet
        {172784, false, 0, false},           // 16 s after the start tickets matter
        {172784, true, 0, true},
        {100, true, now - 901, true},
        {0, true, 0, false},                 // over
        {172801, true, 0, false},            // a clock set back
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ticket_path::shouldShow(now + c.left, now, window, c.enough, c.showtime, 900), c.shows)
            << c.left << " s left, enough " << c.enough << ", shown at " << c.showtime;
    }
}

class TicketPathStateTest : public common_test::CommonTest {
protected:
    // The tests go through this key set rather than through literal key names, so they stay on the
    // same settings as the event.
    const ticket_path::Keys& keys = LayerMagicPair::pathKeys();
};

TEST_F(TicketPathStateTest, ANegativeSavedCountReadsAsNoneAndIsReplacedByTheNextAdd)
{
    EXPECT_EQ(ticket_path::tickets(keys), 30);
    setSavedInt(keys.tickets, -5);
    // The read hides the negative value, and the add below starts from that 0: the result is 10,
    // not -5 + 10 = 5.
    EXPECT_EQ(ticket_path::tickets(keys), 0);
    ticket_path::addTickets(keys, 10);
    EXPECT_EQ(getSavedInt(keys.tickets, 0), 10);
    // 10 + INT_MAX does not fit in an int; the sum has to stop at INT_MAX instead of wrapping to a
    // negative count.
    ticket_path::addTickets(keys, INT_MAX);
    EXPECT_EQ(getSavedInt(keys.tickets, 0), INT_MAX);
}

TEST_F(TicketPathStateTest, AFinishSavesTheNextStationAndWhatIsLeftToShow)
{
    // A pending chest is saved as its station number, with 0 for none. Station 8 has no next one:
    // the level stays 8 and restartPending is set.
    const struct {
        int station;
        int levelAfter;
        int chestPending;
        int restartPending;
    } cases[] = {{3, 4, 0, 0}, {4, 5, 4, 0}, {7, 8, 0, 0}, {8, 8, 8, 1}};
    for (const auto& c : cases) {
        // All four keys are set anew for each row, so that nothing left by the row before can pass
        // for a result.
        setSavedInt(keys.level, c.station);
        setSavedInt(keys.finished, 1);
        setSavedInt(keys.chestPending, 0);
        setSavedInt(keys.restartPending, 0);
        ticket_path::commitFinish(keys, c.station);
        // The default of -1 tells a key that was never saved from a saved 0.
        EXPECT_EQ(getSavedInt(keys.finished, -1), 0) << c.station;
        EXPECT_EQ(getSavedInt(keys.level, -1), c.levelAfter) << c.station;
        EXPECT_EQ(getSavedInt(keys.chestPending, -1), c.chestPending) << c.station;
        EXPECT_EQ(getSavedInt(keys.restartPending, -1), c.restartPending) << c.station;
    }
    // Starts from what the last row left behind: level 8, chest 8 and a pending restart.
    ticket_path::restart(keys);
    EXPECT_EQ(getSavedInt(keys.level, -1), 1);
    EXPECT_EQ(getSavedInt(keys.chestPending, -1), 0);
    EXPECT_EQ(getSavedInt(keys.restartPending, -1), 0);
}

} // namespace
