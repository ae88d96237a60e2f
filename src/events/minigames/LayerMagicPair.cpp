#include "events/minigames/LayerMagicPair.h"

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "stores/SaturatingMath.h"
#include "stores/EventClock.h"

int LayerMagicPair::endTime = -1;

int LayerMagicPair::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerMagicPair::startEvent()
{
    setSavedInt("magicpair_level", 1);
    setSavedInt("magicpair_level_finish", 0);
}

void LayerMagicPair::addTickets(int n)
{
    const int stored = getSavedInt("magicpair_run_ticket", 0);
    setSavedInt("magicpair_run_ticket", stored < 0 ? n : saturatingAdd(stored, n));
}

bool LayerMagicPair::shouldShow()
{
    return false;
}

void LayerMagicPair::markShown()
{
    setSavedInt("magicpair_run_showtime", gameClockSeconds());
}
