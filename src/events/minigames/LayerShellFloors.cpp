#include "events/minigames/LayerShellFloors.h"

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "stores/EventClock.h"

namespace {

constexpr int kNoFloor = -1;

} // namespace

int LayerShellFloors::endTime = -1;

int LayerShellFloors::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerShellFloors::ParseData()
{
    setSavedInt("shell_ticket", 0);
    setSavedInt("shell_floor", kNoFloor);
    setSavedInt("ghost_floor", kNoFloor);
    setSavedInt("treat_idx", 0);
}

bool LayerShellFloors::shouldShow()
{
    return false;
}

void LayerShellFloors::markShown()
{
    setSavedInt("last_shell_showtime", gameClockSeconds());
}
