#include "events/wheels/LayerWishWheel.h"

#include "common/SavedSettings.h"
#include "stores/EventClock.h"

namespace {

constexpr int kStartReward = 30;
constexpr int kStartTickets = 10;

} // namespace

int LayerWishWheel::endTime = -1;

int LayerWishWheel::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerWishWheel::reset()
{
    setSavedInt("ww_spin_times", 0);
    setSavedInt("wwreward", kStartReward);
    setSavedInt("wwt", kStartTickets);
}
