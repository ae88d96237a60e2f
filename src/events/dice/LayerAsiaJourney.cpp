#include "events/dice/LayerAsiaJourney.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/GameClock.h"
#include "engine/input/NotificationCenter.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kConfigKey = "asiajourney_config";
constexpr std::size_t kSlots = 32;

enum Slot : std::size_t {
    kDiceSlot = 1,
    kFaceSlot = 2,
    kGuideStepSlot = 3,
    kExtraCoinsEndSlot = 5,
    kSuperDiceEndSlot = 6,
    kTaskEndSlot = 16,
    kTaskTypeSlot = 17,
    kTaskTargetSlot = 18,
    kTaskCountSlot = 19,
    kTaskGuideSlot = 29,
    kBuildingGuideSlot = 30,
};

// What a new journey keeps: the guides and the boost periods the player paid for.
constexpr std::size_t kKeptOnReset[] = {kGuideStepSlot, kExtraCoinsEndSlot, kSuperDiceEndSlot, kTaskGuideSlot,
                                        kBuildingGuideSlot};
constexpr int kStartDice = 2;
// The face index past the eight real faces: no roll yet.
constexpr int kNoFaceYet = 7;
constexpr int kSuperDiceLongest = 35999;
constexpr int kTaskSeconds = 100800;
constexpr int kTaskTypes = 5;

// Task target by type: base + (draw mod spread) x step.
struct TaskTarget {
    int base;
    int spread;
    int step;
};
constexpr TaskTarget kTaskTargets[kTaskTypes] = {
    {30, 20, 1}, {10, 10, 1}, {80, 30, 1}, {11000, 6, 1000}, {2, 4, 1},
};

} // namespace

int LayerAsiaJourney::endTime = -1;
std::vector<int> LayerAsiaJourney::configs;

int LayerAsiaJourney::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerAsiaJourney::loadConfigs()
{
    if (configs.empty()) {
        configs = loadSavedIntList(kConfigKey, kSlots);
    }
}

void LayerAsiaJourney::saveConfigs()
{
    saveSavedIntList(kConfigKey, configs);
}

void LayerAsiaJourney::drawTask()
{
    const int type = std::rand() % kTaskTypes;
    const TaskTarget& target = kTaskTargets[type];
    configs[kTaskTypeSlot] = type;
    configs[kTaskEndSlot] = saturatingAdd(gameClockSeconds(), kTaskSeconds);
    configs[kTaskCountSlot] = 0;
    configs[kTaskTargetSlot] = target.base + (std::rand() % target.spread) * target.step;
    saveConfigs();
    engine::NotificationCenter::getInstance()->postNotification("aisa_task_changed");
}

void LayerAsiaJourney::reset()
{
    loadConfigs();
    std::vector<int> fresh(kSlots, 0);
    for (std::size_t slot : kKeptOnReset) {
        fresh[slot] = configs[slot];
    }
    fresh[kDiceSlot] = kStartDice;
    fresh[kFaceSlot] = kNoFaceYet;
    configs = fresh;
    drawTask();
}

int LayerAsiaJourney::dice()
{
    loadConfigs();
    // Nothing stores fewer than 0; a strange saved count reads as none, so that dice added to it count.
    return std::max(configs[kDiceSlot], 0);
}

void LayerAsiaJourney::addDice(int n)
{
    configs[kDiceSlot] = std::max(saturatingAdd(dice(), n), 0);
    engine::NotificationCenter::getInstance()->postNotification("aisa_dice_changed");
    saveConfigs();
}

int LayerAsiaJourney::superDiceSecondsLeft()
{
    loadConfigs();
    const std::int64_t left = static_cast<std::int64_t>(configs[kSuperDiceEndSlot]) - gameClockSeconds();
    return left >= 1 && left <= kSuperDiceLongest ? static_cast<int>(left) : 0;
}

int LayerAsiaJourney::guideStep()
{
    loadConfigs();
    return configs[kGuideStepSlot];
}

void LayerAsiaJourney::setGuideStep(int step)
{
    loadConfigs();
    configs[kGuideStepSlot] = step;
    saveConfigs();
}

int LayerAsiaJourney::taskGuideIndex()
{
    loadConfigs();
    return configs[kTaskGuideSlot];
}

void LayerAsiaJourney::setTaskGuideIndex(int index)
{
    loadConfigs();
    configs[kTaskGuideSlot] = index;
    saveConfigs();
}

int LayerAsiaJourney::buildingGuideIndex()
{
    loadConfigs();
    return configs[kBuildingGuideSlot];
}

void LayerAsiaJourney::setBuildingGuideIndex(int index)
{
    loadConfigs();
    configs[kBuildingGuideSlot] = index;
    saveConfigs();
}
