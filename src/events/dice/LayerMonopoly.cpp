#include "events/dice/LayerMonopoly.h"

#include <algorithm>

#include <cstdint>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kDiceKey = "monopoly_dice_count";
constexpr int kStartDice = 3;
// A run starts with at least this many dice; more carry over from the last run.
constexpr int kDiceKeptAbove = 2;
constexpr const char* kTicketKey = "monopoly_ticket";
constexpr const char* kShowTimeKey = "monopoly_showtime";
constexpr int kTicketsPerSet = 12;
// The first part of a run opens the event whatever the tickets.
constexpr int kLateRunSeconds = 259185;
constexpr int kShowPause = 720;
constexpr const char* kRunKeys[] = {"monopoly_user_pos", "monopoly_finish_count", "monopoly_extra_coin",
                                    "monopoly_cash_count"};

} // namespace

int LayerMonopoly::endTime = -1;

int LayerMonopoly::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerMonopoly::reset()
{
    for (const char* key : kRunKeys) {
        setSavedInt(key, 0);
    }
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

bool LayerMonopoly::shouldShow()
{
    const int shownAt = getSavedInt(kShowTimeKey, 0);
    const int now = gameClockSeconds();
    secondsLeft();
    const std::int64_t remaining = static_cast<std::int64_t>(endTime) - now;
    const bool running = remaining > 0 && remaining <= kRunSeconds;
    if (!(running && remaining > kLateRunSeconds) && !(running && getSavedInt(kTicketKey, 0) == kTicketsPerSet)) {
        return false;
    }
    return shownAt == 0 || static_cast<std::int64_t>(now) - shownAt > kShowPause;
}

void LayerMonopoly::markShown()
{
    setSavedInt(kShowTimeKey, gameClockSeconds());
}
