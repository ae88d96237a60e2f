#include "events/minigames/LayerMagicPair.h"

#include "common/GameClock.h"
#include "common/SavedSettings.h"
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

bool LayerMagicPair::shouldShow()
{
    return false;
}

void LayerMagicPair::markShown()
{
    setSavedInt("magicpair_run_showtime", gameClockSeconds());
}
