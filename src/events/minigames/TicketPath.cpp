/*
 * Keeps the state of a station path in saved integers and works out costs, chests and popup timing
 * from it. The functions that take Keys read or write one event's values and hand the arithmetic
 * to the plain functions, so two events can share the code without sharing state. After a station
 * is played, commitFinish moves the path on and records what is still owed; restart later takes it
 * back to station 1.
 */
#include "events/minigames/TicketPath.h"

#include <cstdint>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/platform/UserDefault.h"
#include "level_data/LevelData.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"

namespace ticket_path {

namespace {

constexpr int kStationCosts[kStations] = {30, 32, 34, 36, 36, 38, 38, 38};
constexpr int kStartTickets = 30;
// The popup opens by itself during the first seconds of a run whatever the tickets.
constexpr int kFreshSeconds = 15;

} // namespace

int stationCost(int station)
{
    if (station > kStations) {
        return kCostAboveLastStation;
    }
    return kStationCosts[(station < 1 ? 1 : station) - 1];
}

// Pays station by station to the end of the path, then goes on in rounds. For example, 100 tickets
// from station 7 pay 38 + 38, leaving 24, which is short of station 1's 30: levels 2, left 24,
// cost 30.
Progress ticketProgress(int tickets, int station)
{
    Progress progress;
    int left = tickets < 0 ? 0 : tickets;
    if (station <= kStations) {
        for (int s = station < 1 ? 1 : station; s <= kStations; ++s) {
            const int cost = kStationCosts[s - 1];
            if (left < cost) {
                progress.left = left;
                progress.cost = cost;
                return progress;
            }
            ++progress.levels;
            left -= cost;
        }
    }
    // Past the last station the walk cycles through the costs from station 1: whole rounds first.
    const int rounds = left / kRoundCost;
    // With 600 tickets left, two rounds add 16 levels and take 564; the remaining 36 pay station 1
    // and leave 6 against a cost of 32. kRoundCost must equal the sum of kStationCosts for this to
    // hold.
    progress.levels = saturatingAdd(progress.levels, saturatingMultiply(rounds, kStations));
    left -= rounds * kRoundCost;
    // Less than one round is left here, so the loop returns before it has paid all eight costs.
    for (int s = 0;; s = (s + 1) % kStations) {
        if (left < kStationCosts[s]) {
            progress.left = left;
            progress.cost = kStationCosts[s];
            return progress;
        }
        ++progress.levels;
        left -= kStationCosts[s];
    }
}

bool chestOpenAt(int chest, int station)
{
    // At station 4 this is 1: chest 0 is open and chest 1 still closed. At station 5 it is again
    // 1, but the odd station means station 4 is done, so chest 1 opens too.
    const int before = station / 2 - 1;
    return chest < before || (chest == before && station % 2 != 0);
}

bool isChestStation(int station)
{
    return station >= 2 && station <= kStations && station % 2 == 0;
}

std::vector<Item> chestRewards(int station, const RandomDraw& draw)
{
    switch (station) {
    case 2:
        return {{kItemCoins, 3000}, {static_cast<GameItem>(drawBelow(draw, 2)), 1}};
    case 4:
        return {{kItemCoins, 5000}, {kItemGlowworms, 2}};
    case 6:
        return {{kItemCoins, 7500}, {kItemExtraMoves, 1}};
    case 8:
        // The random booster is one of four consecutive GameItem values starting at kItemBlueBall,
        // so the order of that enum matters here.
        return {{kItemCoins, 10000},
                {kItemExtraShots, 1},
                {static_cast<GameItem>(kItemBlueBall + drawBelow(draw, 4)), 1}};
    default:
        return {};
    }
}

int tickets(const Keys& keys)
{
    const int stored = getSavedInt(keys.tickets, kStartTickets);
    return stored < 0 ? 0 : stored;
}

void addTickets(const Keys& keys, int n)
{
    // The default counts as held: when nothing is saved yet, adding 5 stores 35.
    const int stored = getSavedInt(keys.tickets, kStartTickets);
    setSavedInt(keys.tickets, stored < 0 ? n : saturatingAdd(stored, n));
}

int level(const Keys& keys)
{
    return getSavedInt(keys.level, 1);
}

int currentCost(const Keys& keys)
{
    return stationCost(level(keys));
}

bool hasEnoughTickets(const Keys& keys)
{
    return tickets(keys) >= currentCost(keys);
}

Progress heldProgress(const Keys& keys)
{
    return ticketProgress(tickets(keys), level(keys));
}

bool isFinished(const Keys& keys)
{
    return getSavedInt(keys.finished, 0) != 0;
}

void setFinished(const Keys& keys, bool finished)
{
    setSavedInt(keys.finished, finished ? 1 : 0);
}

bool isActive(const char* endTimeKey, int runSeconds, int minimumLevel)
{
    const std::int64_t left = static_cast<std::int64_t>(savedEventEndTime(endTimeKey)) - gameClockSeconds();
    // An end time further away than one run is rejected as well, and the last second, with 0 left,
    // still counts as active.
    return LevelData::currentLevel() > minimumLevel && left >= 0 && left <= runSeconds;
}

bool shouldShow(int endTime, int now, int window, bool enoughTickets, int showtime, int cooldown)
{
    const std::int64_t left = static_cast<std::int64_t>(endTime) - now;
    // With a window of 3600 the popup is fresh while 3586 to 3600 seconds remain.
    const bool fresh = left > window - kFreshSeconds && left <= window;
    if (!fresh && !(left > 0 && left <= window && enoughTickets)) {
        return false;
    }
    // A showtime of 0 means never shown; otherwise more than the full cooldown must have passed.
    return showtime == 0 || static_cast<std::int64_t>(now) - showtime > cooldown;
}

bool shouldShow(const Keys& keys, int endTime, int runSeconds, int cooldown)
{
    return shouldShow(endTime, gameClockSeconds(), runSeconds, hasEnoughTickets(keys), getSavedInt(keys.showtime, 0),
                      cooldown);
}

void markShown(const Keys& keys)
{
    setSavedInt(keys.showtime, gameClockSeconds());
}

void commitFinish(const Keys& keys, int station)
{
    // One saved step: a stop in between would walk the path twice or lose the chest.
    engine::UserDefault::Batch batch;
    setSavedInt(keys.finished, 0);
    // After the last station the level stays at 8; restart is what sets it back to 1.
    if (station <= kStations - 1) {
        setSavedInt(keys.level, saturatingAdd(getSavedInt(keys.level, 1), 1));
    }
    if (isChestStation(station)) {
        setSavedInt(keys.chestPending, station);
    }
    if (station == kStations) {
        setSavedInt(keys.restartPending, 1);
    }
}

void restart(const Keys& keys)
{
    engine::UserDefault::Batch batch;
    setSavedInt(keys.level, 1);
    setSavedInt(keys.finished, 0);
    // This drops a chest still pending from station 8, so a caller must deal with it before
    // restarting. Held tickets and the showtime are left as they are.
    setSavedInt(keys.chestPending, 0);
    setSavedInt(keys.restartPending, 0);
}

} // namespace ticket_path
