#include "events/wheels/GameJackpot.h"

#include <algorithm>

#include "common/SavedSettings.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kEndTimeKey = "jackpot_endTime";
constexpr const char* kFreeDropsKey = "dropFreeCount";

} // namespace

int GameJackpot::endTime = -1;

int GameJackpot::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

int GameJackpot::freeDrops()
{
    return getSavedInt(kFreeDropsKey, 0);
}

void GameJackpot::addFreeDrops(int n)
{
    setSavedInt(kFreeDropsKey, std::max(saturatingAdd(freeDrops(), n), 0));
}
