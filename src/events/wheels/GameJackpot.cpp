#include "events/wheels/GameJackpot.h"

#include <algorithm>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/scene/Scene.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kFreeDropsKey = "dropFreeCount";

} // namespace

int GameJackpot::endTime = -1;

int GameJackpot::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

int GameJackpot::freeDrops()
{
    // Nothing stores fewer than 0; a strange saved count reads as none, so that drops added to it count.
    return std::max(getSavedInt(kFreeDropsKey, 0), 0);
}

void GameJackpot::addFreeDrops(int n)
{
    setSavedInt(kFreeDropsKey, std::max(saturatingAdd(freeDrops(), n), 0));
}

bool GameJackpot::shouldShow()
{
    return false;
}

void GameJackpot::markShown()
{
    setSavedInt("last_jack_showtime", gameClockSeconds());
}

engine::Scene* GameJackpot::createScene()
{
    // The board scene comes with the drop-ball board; a bare scene holds its place.
    return engine::Scene::create();
}
