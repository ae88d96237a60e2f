/*
 * Carries out the steps of a climb on values kept in the user defaults: starting, picking,
 * reviving, giving up and claiming. The steps read those values through the small getters, while
 * the reward counts belong to the caller and are passed in by reference. Prices, draws and payouts
 * come from shell_rules; this code checks the coins and writes the result. A run exists while the
 * saved floor is 0 or more, so startRun comes before picks, and giveUp, claim or ParseData ends
 * it.
 */
#include "events/minigames/LayerShellFloors.h"

#include <algorithm>
#include <cstdint>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "stores/EventClock.h"
#include "stores/ItemCoins.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kTicketKey = "shell_ticket";
constexpr const char* kFloorKey = "shell_floor";
constexpr const char* kGhostFloorKey = "ghost_floor";
constexpr const char* kRevivesKey = "treat_idx";
constexpr const char* kRewardsKey = "shell_rewards";
constexpr const char* kShowTimeKey = "last_shell_showtime";
// The rewards text is read from this length on; shorter ones hold no run.
constexpr std::size_t kRewardsMinimumLength = 23;
// The screen opens by itself during the first seconds of an event whatever the tickets.
constexpr int kFreshSeconds = 15;
// Bounds the stored revive count before one is added, so revive writes 1 to 11: 0 becomes 1, and
// both 10 and 11 become 11.
constexpr int kTicketRevivesCap = 10;

// Leaves the reward counts alone; giveUp and claim save those themselves. Zeroing the tickets here
// is also how startRun spends them.
void resetRun()
{
    setSavedInt(kTicketKey, 0);
    setSavedInt(kFloorKey, shell_rules::kNoFloor);
    setSavedInt(kGhostFloorKey, shell_rules::kNoFloor);
    setSavedInt(kRevivesKey, 0);
}

void askForCoins()
{
    engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
}

} // namespace

int LayerShellFloors::endTime = -1;

int LayerShellFloors::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerShellFloors::ParseData()
{
    resetRun();
}

int LayerShellFloors::ticket()
{
    return std::clamp(getSavedInt(kTicketKey, kFullTickets), 0, kFullTickets);
}

void LayerShellFloors::addTickets(int n)
{
    // The sum starts from the clamped count: 10 tickets plus 3 store 13, yet ticket() reads 10 and
    // the next addition starts from 10 again.
    setSavedInt(kTicketKey, saturatingAdd(ticket(), n));
}

bool LayerShellFloors::shouldShow()
{
    // Called for its effect on endTime, which the next line reads; the returned seconds are not
    // needed.
    secondsLeft();
    const std::int64_t left = static_cast<std::int64_t>(endTime) - gameClockSeconds();
    if (left <= 0 || left > kRunSeconds) {
        return false;
    }
    // Tickets matter once 15 seconds have passed: with 259186 seconds left the screen may open
    // without them, with 259185 it needs all ten.
    if (left <= kRunSeconds - kFreshSeconds && getSavedInt(kTicketKey, kFullTickets) < kFullTickets) {
        return false;
    }
    const int shown = getSavedInt(kShowTimeKey, 0);
    return shown == 0 || static_cast<std::int64_t>(gameClockSeconds()) - shown > kShowCooldown;
}

void LayerShellFloors::markShown()
{
    setSavedInt(kShowTimeKey, gameClockSeconds());
}

void LayerShellFloors::saveRewards(const shell_rules::Counts& counts)
{
    saveSavedIntList(kRewardsKey, std::vector<int>(counts.begin(), counts.end()));
}

shell_rules::Counts LayerShellFloors::loadRewards()
{
    shell_rules::Counts counts{};
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(kRewardsKey, "");
    if (text.size() < kRewardsMinimumLength) {
        return counts;
    }
    const std::vector<int> values = parseIntList(text);
    if (values.size() >= counts.size()) {
        std::copy_n(values.begin(), counts.size(), counts.begin());
    }
    return counts;
}

int LayerShellFloors::floor()
{
    return getSavedInt(kFloorKey, shell_rules::kNoFloor);
}

int LayerShellFloors::ghostFloor()
{
    return getSavedInt(kGhostFloorKey, shell_rules::kNoFloor);
}

int LayerShellFloors::revives()
{
    return getSavedInt(kRevivesKey, 0);
}

bool LayerShellFloors::startRun()
{
    const int price = shell_rules::startPrice(ticket());
    if (ItemCoins::coins() < price) {
        askForCoins();
        return false;
    }
    engine::UserDefault::Batch batch;
    if (price > 0) {
        ItemCoins::addCoins(-price);
    }
    // resetRun also sets the floor to no floor, so floor 0 is written after it; the other order
    // would end the run just paid for. The price was worked out above, before the tickets go to 0.
    resetRun();
    setSavedInt(kFloorKey, 0);
    return true;
}

bool LayerShellFloors::revive()
{
    // Priced by the revives already bought, so it is read before the count goes up. The floor and
    // the rewards stay as they were and the run goes on.
    const int price = shell_rules::revivePrice(revives());
    if (ItemCoins::coins() < price) {
        askForCoins();
        return false;
    }
    engine::UserDefault::Batch batch;
    setSavedInt(kRevivesKey, std::clamp(revives(), 0, kTicketRevivesCap) + 1);
    if (price > 0) {
        ItemCoins::addCoins(-price);
    }
    return true;
}

void LayerShellFloors::giveUp(shell_rules::Counts& counts)
{
    engine::UserDefault::Batch batch;
    counts.fill(0);
    resetRun();
    saveRewards(counts);
}

void LayerShellFloors::claim(shell_rules::Counts& counts)
{
    engine::UserDefault::Batch batch;
    // Paying needs the floor, which resetRun clears, so it comes first.
    shell_rules::payAll(counts, floor());
    resetRun();
    saveRewards(counts);
}

LayerShellFloors::Pick LayerShellFloors::pickShell(int shell, shell_rules::Counts& counts, const RandomDraw& draw,
                                                   const ClockRead& clock)
{
    Pick pick;
    pick.picked = std::clamp(shell, 0, shell_rules::kShells - 1);
    pick.floorBefore = floor();
    pick.contents = shell_rules::drawContents(draw, clock);
    const shell_rules::Ghost ghost = shell_rules::placeGhost(pick.picked, pick.floorBefore, ghostFloor(), draw, clock);
    // The ghost takes the place of one drawn reward whether it was caught or not, so the other
    // shells can show where it stood.
    pick.contents[static_cast<std::size_t>(ghost.shell)] = shell_rules::kGhost;
    pick.ghost = ghost.caught;
    pick.floorAfter = pick.ghost ? pick.floorBefore : shell_rules::floorAfterReward(pick.floorBefore);

    // The reward and the floor it climbs are saved together at the pick: the screen only shows
    // them, so a pick stopped halfway neither loses its reward nor gives it twice.
    engine::UserDefault::Batch batch;
    if (pick.ghost) {
        setSavedInt(kGhostFloorKey, ghost.ghostFloor);
    } else {
        // Indexing by kind relies on an uncaught ghost standing on another shell than the picked
        // one: kGhost is 13 and the counts run from 0 to 12.
        int& count = counts[static_cast<std::size_t>(pick.contents[static_cast<std::size_t>(pick.picked)])];
        count = saturatingAdd(count, 1);
        setSavedInt(kFloorKey, pick.floorAfter);
    }
    saveRewards(counts);
    return pick;
}

std::vector<engine::Vec2> LayerShellFloors::rewardListPositions(int count, float spacing, float oneRowY,
                                                                float firstRowY, float secondRowY)
{
    constexpr int kRowLength = 6;
    std::vector<engine::Vec2> positions;
    const int firstRow = std::min(count, kRowLength);
    // The second row takes whatever is left over, so 13 rewards stand as 6 and 7. A count of 0
    // gives an empty list.
    const int rows[2] = {firstRow, count - firstRow};
    for (int row = 0; row < 2; ++row) {
        const int r = rows[row];
        const float y = count <= kRowLength ? oneRowY : (row == 0 ? firstRowY : secondRowY);
        for (int k = 0; k < r; ++k) {
            // Centres the row: three at spacing 70 stand at -70, 0 and 70. An even row has no
            // middle item, so half a spacing is added and four stand at -105, -35, 35 and 105.
            float x = spacing * static_cast<float>(k - r / 2);
            if (r % 2 == 0) {
                x += spacing / 2.0f;
            }
            positions.emplace_back(x, y);
        }
    }
    return positions;
}
