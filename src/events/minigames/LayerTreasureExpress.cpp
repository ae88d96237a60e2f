#include "events/minigames/LayerTreasureExpress.h"

#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kConfigKey = "treasure_express_config";
constexpr std::size_t kSlots = 9;
// The run counter: its parity picks the reward table and the price of the next run.
constexpr std::size_t kCycleSlot = 8;
// Tickets, free emptyings, marker position, rewards on the train, four loaded reward slots.
constexpr int kStartValues[kCycleSlot] = {10, 1, 8, 0, 0, 0, 0, 0};

} // namespace

int LayerTreasureExpress::endTime = -1;
std::vector<int> LayerTreasureExpress::configs;

int LayerTreasureExpress::remainingTime()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerTreasureExpress::reset()
{
    if (configs.empty()) {
        configs = loadSavedIntList(kConfigKey, kSlots);
    }
    const int cycle = configs[kCycleSlot];
    configs.assign(std::begin(kStartValues), std::end(kStartValues));
    configs.push_back(saturatingAdd(cycle, 1));
    saveSavedIntList(kConfigKey, configs);
}
