#include "events/minigames/LayerMonkeyRun.h"

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr int kStartTickets = 30;

} // namespace

int LayerMonkeyRun::endTime = -1;

int LayerMonkeyRun::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerMonkeyRun::startEvent()
{
    setSavedInt("monkey_level", 1);
    setSavedInt("monkey_run_ticket", kStartTickets);
    storeEventEndTime(endTime, kEndTimeKey, saturatingAdd(gameClockSeconds(), kRunSeconds));
    setSavedInt("monkey_restart_times", 0);
    setSavedInt("monkey_level_finish", 0);
}

void LayerMonkeyRun::addTickets(int n)
{
    const int stored = getSavedInt("monkey_run_ticket", 0);
    setSavedInt("monkey_run_ticket", stored < 0 ? n : saturatingAdd(stored, n));
}

bool LayerMonkeyRun::shouldShow()
{
    return false;
}

bool LayerMonkeyRun::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    isRestart = false;
    return true;
}
