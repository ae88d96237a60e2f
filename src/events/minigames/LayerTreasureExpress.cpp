/*
 * Keeps the treasure express's saved state, which the event's screens and popups share through
 * static accessors. The list is loaded on the first read or write of a slot; getters clamp the
 * values that could mislead a caller, and writers change the list in memory before saveConfigs
 * stores it.
 */
#include "events/minigames/LayerTreasureExpress.h"

#include <algorithm>

#include "events/minigames/TreasureExpressRules.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kConfigKey = "treasure_express_config";
constexpr std::size_t kSlots = 9;
// Tickets, free emptyings, marker position, rewards on the train, four loaded reward slots.
constexpr int kStartValues[LayerTreasureExpress::kCycleSlot] = {10, 1, 8, 0, 0, 0, 0, 0};

int slotValue(std::size_t slot)
{
    if (LayerTreasureExpress::configs.empty()) {
        LayerTreasureExpress::loadConfigs();
    }
    return LayerTreasureExpress::configs[slot];
}

} // namespace

int LayerTreasureExpress::endTime = -1;
std::vector<int> LayerTreasureExpress::configs;

int LayerTreasureExpress::remainingTime()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerTreasureExpress::loadConfigs()
{
    configs = loadSavedIntList(kConfigKey, kSlots);
}

void LayerTreasureExpress::saveConfigs()
{
    saveSavedIntList(kConfigKey, configs);
}

void LayerTreasureExpress::reset()
{
    // The cycle is read first because assign drops the old list. The eight start values fill slots
    // 0 to 7, and the push puts the cycle back in slot 8, one higher: 4 becomes 5.
    const int cycle = slotValue(kCycleSlot);
    configs.assign(std::begin(kStartValues), std::end(kStartValues));
    configs.push_back(saturatingAdd(cycle, 1));
    saveConfigs();
}

int LayerTreasureExpress::ticket()
{
    return std::max(0, slotValue(kTicketSlot));
}

int LayerTreasureExpress::freeEmptyings()
{
    return slotValue(kFreeSlot);
}

int LayerTreasureExpress::index()
{
    return slotValue(kIndexSlot);
}

int LayerTreasureExpress::loadedCount()
{
    return std::clamp(slotValue(kLoadedSlot), 0, treasure_express::kTrainHolders);
}

int LayerTreasureExpress::loadedSlot(int i)
{
    // Only the holder number is checked, not the loaded count, so a holder past that count can
    // still return an old track slot.
    if (i < 0 || i >= treasure_express::kTrainHolders) {
        return -1;
    }
    return slotValue(kFirstLoadedSlot + static_cast<std::size_t>(i));
}

int LayerTreasureExpress::eventCycle()
{
    return slotValue(kCycleSlot);
}

int LayerTreasureExpress::rewardCount(int trackSlot)
{
    return treasure_express::rewardAmount(trackSlot, eventCycle());
}

void LayerTreasureExpress::changeCount(int n)
{
    // A negative n spends tickets. Starting from 5, a change of -10 stores 0.
    setSlot(kTicketSlot, std::max(0, saturatingAdd(ticket(), n)));
    saveConfigs();
}

void LayerTreasureExpress::setSlot(std::size_t slot, int value)
{
    if (configs.empty()) {
        loadConfigs();
    }
    if (slot < configs.size()) {
        configs[slot] = value;
    }
}
