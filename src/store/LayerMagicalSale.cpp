#include "store/LayerMagicalSale.h"

#include <vector>

#include "stores/EventClock.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kConfigKey = "magical_sale_config";
constexpr std::size_t kValues = 4;

} // namespace

int LayerMagicalSale::endTime = -1;

int LayerMagicalSale::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerMagicalSale::reset()
{
    saveSavedIntList(kConfigKey, std::vector<int>(kValues, 0));
}
