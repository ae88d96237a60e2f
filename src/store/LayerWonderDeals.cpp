#include "store/LayerWonderDeals.h"

#include "engine/platform/UserDefault.h"
#include "stores/EventClock.h"

namespace {

constexpr const char* kProgressKey = "wonderdeals_config";

} // namespace

int LayerWonderDeals::endTime = -1;

int LayerWonderDeals::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerWonderDeals::reset()
{
    engine::UserDefault::getInstance()->deleteValueForKey(kProgressKey);
}
