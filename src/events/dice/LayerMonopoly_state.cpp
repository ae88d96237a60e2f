/*
 * Keeps the monopoly event's progress as saved integers, with getters that force odd saved values
 * back into range. The changers read through those getters, add with saturation and write the
 * result back, so one bad saved value does not spread. Tickets turn into dice through
 * exchangeTickets, while readyDice counts them ahead of that exchange. shouldShow weighs the run's
 * end time, the tickets and the last showing, and relies on its caller to record a showing with
 * markShown.
 */
#include "events/dice/LayerMonopoly.h"

#include <algorithm>
#include <cstdint>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/platform/UserDefault.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kDiceKey = "monopoly_dice_count";
constexpr int kStartDice = 3;
// A board starts with at least this many dice; more carry over from the last one.
constexpr int kDiceKeptAbove = 2;
constexpr const char* kTicketKey = "monopoly_ticket";
constexpr const char* kShowTimeKey = "monopoly_showtime";
constexpr const char* kPositionKey = "monopoly_user_pos";
constexpr const char* kCashKey = "monopoly_cash_count";
constexpr const char* kFinishKey = "monopoly_finish_count";
constexpr const char* kExtraCoinKey = "monopoly_extra_coin";
// The first part of a run opens the event whatever the tickets.
constexpr int kLateRunSeconds = 259185;
constexpr int kShowPause = 720;
constexpr const char* kBoardKeys[] = {kPositionKey, kFinishKey, kExtraCoinKey, kCashKey};

} // namespace

int LayerMonopoly::endTime = -1;
bool LayerMonopoly::isMonopoly = false;
// Indexed by the number of buildings already finished: with 4 built, the next one costs 10000.
const std::array<int, LayerMonopoly::kBuildings> LayerMonopoly::buildCost = {
    3000, 8000, 8000, 8000, 10000, 10000, 10000, 13000, 13000, 13000, 18000, 25000};

int LayerMonopoly::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

// Tickets and the last show time are not among the board keys, so they outlast a new board.
void LayerMonopoly::reset()
{
    engine::UserDefault::Batch batch;
    for (const char* key : kBoardKeys) {
        setSavedInt(key, 0);
    }
    // A saved 2 becomes 3, while a saved 7 stays 7.
    if (diceCount() <= kDiceKeptAbove) {
        setSavedInt(kDiceKey, kStartDice);
    }
}

int LayerMonopoly::diceCount()
{
    // Nothing stores fewer than 0; a strange saved count reads as none, so that dice added to it count.
    return std::max(getSavedInt(kDiceKey, kStartDice), 0);
}

void LayerMonopoly::addDice(int n)
{
    setSavedInt(kDiceKey, std::max(saturatingAdd(diceCount(), n), 0));
}

int LayerMonopoly::ticket()
{
    return std::max(getSavedInt(kTicketKey, 0), 0);
}

int LayerMonopoly::readyDice()
{
    // The division comes first, so that tickets short of a whole set add nothing.
    return saturatingAdd(ticket() / kTicketsPerSet * kDicePerSet, diceCount());
}

// Moves whole sets from tickets to dice and keeps the rest, which leaves the readyDice total as it
// was.
void LayerMonopoly::exchangeTickets()
{
    const int tickets = ticket();
    if (tickets < kTicketsPerSet) {
        return;
    }
    engine::UserDefault::Batch batch;
    addDice(tickets / kTicketsPerSet * kDicePerSet);
    setSavedInt(kTicketKey, tickets % kTicketsPerSet);
}

int LayerMonopoly::cash()
{
    return std::max(getSavedInt(kCashKey, 0), 0);
}

void LayerMonopoly::changeCash(int delta)
{
    // Overspending is not refused: cash of 5000 changed by -8000 ends at 0, so check the price
    // before calling.
    setSavedInt(kCashKey, std::max(saturatingAdd(cash(), delta), 0));
}

int LayerMonopoly::extraCoins()
{
    return std::max(getSavedInt(kExtraCoinKey, 0), 0);
}

void LayerMonopoly::changeExtraCoins(int delta)
{
    setSavedInt(kExtraCoinKey, std::max(saturatingAdd(extraCoins(), delta), 0));
}

int LayerMonopoly::position()
{
    // A cell off the board puts the token back on the start.
    const int cell = getSavedInt(kPositionKey, 0);
    return cell >= 0 && cell < kCells ? cell : 0;
}

void LayerMonopoly::storePosition(int cell)
{
    // Stored as given; the range check happens in position().
    setSavedInt(kPositionKey, cell);
}

int LayerMonopoly::finishedBuildings()
{
    return std::clamp(getSavedInt(kFinishKey, 0), 0, kBuildings);
}

void LayerMonopoly::storeFinishedBuildings(int count)
{
    setSavedInt(kFinishKey, count);
}

int LayerMonopoly::nextBuildingCost()
{
    const int built = finishedBuildings();
    // The clamp in finishedBuildings keeps the index from going negative, and a full board gives
    // 0, meaning nothing is left to build.
    return built < kBuildings ? buildCost[static_cast<std::size_t>(built)] : 0;
}

bool LayerMonopoly::shouldShow()
{
    const int shownAt = getSavedInt(kShowTimeKey, 0);
    const int now = gameClockSeconds();
    // Called before endTime is read below; the field starts at -1, which is no end time.
    secondsLeft();
    // Widened to 64 bits so that the subtraction cannot overflow, whatever the two times are.
    const std::int64_t remaining = static_cast<std::int64_t>(endTime) - now;
    const bool running = remaining > 0 && remaining <= kRunSeconds;
    if (!(running && remaining > kLateRunSeconds) && !(running && getSavedInt(kTicketKey, 0) == kTicketsPerSet)) {
        return false;
    }
    // A stored 0 means not shown yet. Otherwise more than 720 seconds must have passed: exactly
    // 720 is still too soon.
    return shownAt == 0 || static_cast<std::int64_t>(now) - shownAt > kShowPause;
}

void LayerMonopoly::markShown()
{
    setSavedInt(kShowTimeKey, gameClockSeconds());
}
