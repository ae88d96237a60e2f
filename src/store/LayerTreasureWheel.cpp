#include "store/LayerTreasureWheel.h"

#include "common/GameClock.h"
#include "engine/platform/UserDefault.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"

int LayerTreasureWheel::endTime = -1;

int LayerTreasureWheel::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerTreasureWheel::reset()
{
    storeEventEndTime(endTime, kEndTimeKey, saturatingAdd(gameClockSeconds(), kRunSeconds));
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const char* key : {"treasure_wheel_bought", "treasure_wheel_elite", "treasure_wheel_bought_times"}) {
        store->deleteValueForKey(key);
    }
}
