#include "store/LayerFlowerSale.h"

#include <vector>

#include "stores/EventClock.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kConfigKey = "flower_sale_config";
constexpr std::size_t kOptionPicks = 9;
constexpr std::size_t kCounters = 4;
constexpr int kNotPicked = -1;

} // namespace

int LayerFlowerSale::endTime = -1;

int LayerFlowerSale::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerFlowerSale::reset()
{
    std::vector<int> values(kOptionPicks, kNotPicked);
    values.resize(kOptionPicks + kCounters, 0);
    saveSavedIntList(kConfigKey, values);
}
