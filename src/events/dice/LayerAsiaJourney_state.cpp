#include "events/dice/LayerAsiaJourney.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/GameClock.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "events/dice/LayerAsiaJourneyComplete.h"
#include "stores/EventClock.h"
#include "stores/PendingRewards.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kConfigKey = "asiajourney_config";

enum Slot : std::size_t {
    kStarsSlot = 0,
    kDiceSlot = 1,
    kFaceSlot = 2,
    kGuideStepSlot = 3,
    kPositionSlot = 4,
    kExtraCoinsEndSlot = 5,
    kSuperDiceEndSlot = 6,
    kFirstProgressSlot = 7,
    kCoinPotSlot = 15,
    kTaskEndSlot = 16,
    kTaskTypeSlot = 17,
    kTaskTargetSlot = 18,
    kTaskCountSlot = 19,
    kTasksFinishedSlot = 20,
    kFirstTimerSlot = 21,
    kTaskGuideSlot = 29,
    kBuildingGuideSlot = 30,
    kAutoShownSlot = 31,
};

// Set from the write that owes a completed journey's prize until the journey starts over. It is
// a key of its own: slots past the 32 are whatever a saved game holds there, kept as they are.
constexpr const char* kPrizeOwedKey = "asiajourney_prize_owed";
// The prize was owed in this run: its completion popup and restart are still on their way.
bool prizeOwedInThisRun = false;

// What a new journey keeps: the guides and the boost periods the player paid for.
constexpr std::size_t kKeptOnReset[] = {kGuideStepSlot, kExtraCoinsEndSlot, kSuperDiceEndSlot, kTaskGuideSlot,
                                        kBuildingGuideSlot};
constexpr int kStartDice = 2;
// The face index past the eight real faces: no roll yet.
constexpr int kNoFaceYet = 7;
constexpr int kNoFace = 8;
// Index 7 of the progress slots and of the timers is the landmark's.
constexpr int kProgressIndices = 8;

// Each boost pack buys half an hour; a period further ahead than its longest reads as none.
constexpr int kBoostPackSeconds = 1800;
constexpr int kExtraCoinsLongest = 36000;
constexpr int kSuperDiceLongest = 35999;

constexpr int kTaskSeconds = 100800;
constexpr int kTaskTypes = 5;
constexpr int kDamagedTaskTarget = 2;
constexpr int kBuildingTimerSeconds = 3600;
constexpr int kBuildingTimerLongest = 3599;
constexpr int kAutoShowPause = 1200;

// Task target by type: base + (draw mod spread) x step.
struct TaskTarget {
    int base;
    int spread;
    int step;
};
constexpr TaskTarget kTaskTargets[kTaskTypes] = {
    {30, 20, 1}, {10, 10, 1}, {80, 30, 1}, {11000, 6, 1000}, {2, 4, 1},
};

void post(const char* name)
{
    engine::NotificationCenter::getInstance()->postNotification(name);
}

// Seconds from now to a saved end, when that lies in 1..longest; else 0.
int secondsUntil(int end, int longest)
{
    const std::int64_t left = static_cast<std::int64_t>(end) - gameClockSeconds();
    return left >= 1 && left <= longest ? static_cast<int>(left) : 0;
}

// A new half hour added to a running period, or one from now.
int extendedEnd(int end)
{
    const int now = gameClockSeconds();
    return saturatingAdd(end > now ? end : now, kBoostPackSeconds);
}

bool isProgressIndex(int index)
{
    return index >= 0 && index < kProgressIndices;
}

} // namespace

int LayerAsiaJourney::endTime = -1;
std::vector<int> LayerAsiaJourney::configs;
bool LayerAsiaJourney::isRunning = false;
const std::array<int, LayerAsiaJourney::kFaces> LayerAsiaJourney::diceSides{1, 2, 3, 4, 5, 6, 10, 20};
const std::array<int, LayerAsiaJourney::kFaces> LayerAsiaJourney::superDiceSides{2, 4, 6, 8, 10, 12, 20, 40};

void LayerAsiaJourney::loadConfigs()
{
    configs = loadSavedIntList(kConfigKey, kSlots);
    // Completed and paid by a run that ended before its restart: the journey starts over, so that
    // the landmark that stands full does not pay again.
    if (journeyPrizeOwed() && !prizeOwedInThisRun) {
        reset();
    }
}

void LayerAsiaJourney::ensureLoaded()
{
    if (configs.size() < kSlots) {
        loadConfigs();
    }
}

void LayerAsiaJourney::saveConfigs()
{
    ensureLoaded();
    saveSavedIntList(kConfigKey, configs);
}

int LayerAsiaJourney::slot(std::size_t index)
{
    ensureLoaded();
    return configs[index];
}

void LayerAsiaJourney::setSlot(std::size_t index, int value)
{
    ensureLoaded();
    configs[index] = value;
    saveConfigs();
}

int LayerAsiaJourney::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

int LayerAsiaJourney::stars()
{
    // Nothing stores fewer than 0; a strange saved count reads as none.
    return std::max(slot(kStarsSlot), 0);
}

void LayerAsiaJourney::changeCount(int n)
{
    setSlot(kStarsSlot, std::max(saturatingAdd(stars(), n), 0));
}

void LayerAsiaJourney::convertStarsToDice()
{
    const int collected = stars();
    if (collected < kStarsPerSet) {
        return;
    }
    // The stars spent and the dice they give are one write: a kill in between would lose the dice.
    engine::UserDefault::Batch batch;
    setSlot(kStarsSlot, collected % kStarsPerSet);
    addDice(collected / kStarsPerSet * kDicePerSet);
}

int LayerAsiaJourney::throwableDice()
{
    return saturatingAdd(dice(), stars() / kStarsPerSet * kDicePerSet);
}

int LayerAsiaJourney::dice()
{
    // Nothing stores fewer than 0; a strange saved count reads as none, so that dice added to it count.
    return std::max(slot(kDiceSlot), 0);
}

void LayerAsiaJourney::addDice(int n)
{
    ensureLoaded();
    configs[kDiceSlot] = std::max(saturatingAdd(dice(), n), 0);
    post("aisa_dice_changed");
    saveConfigs();
}

int LayerAsiaJourney::lastFace()
{
    return std::clamp(slot(kFaceSlot), 0, kNoFace);
}

void LayerAsiaJourney::setLastFace(int face)
{
    ensureLoaded();
    if (face >= 0 && face < kFaces) {
        configs[kFaceSlot] = face;
    }
    saveConfigs();
}

int LayerAsiaJourney::faceSteps(int face)
{
    if (face < 0 || face >= kFaces) {
        return 1;
    }
    const auto index = static_cast<std::size_t>(face);
    return superDiceSecondsLeft() > 0 ? superDiceSides[index] : diceSides[index];
}

int LayerAsiaJourney::guideStep()
{
    return slot(kGuideStepSlot);
}

void LayerAsiaJourney::setGuideStep(int step)
{
    setSlot(kGuideStepSlot, step);
}

int LayerAsiaJourney::position()
{
    return slot(kPositionSlot);
}

void LayerAsiaJourney::setPosition(int place)
{
    setSlot(kPositionSlot, place);
}

int LayerAsiaJourney::boardPosition()
{
    return std::clamp(position(), 0, AsiaJourneyPath::kLastCell);
}

int LayerAsiaJourney::extraCoinsSecondsLeft()
{
    return secondsUntil(slot(kExtraCoinsEndSlot), kExtraCoinsLongest);
}

void LayerAsiaJourney::addExtraCoinsTime()
{
    setSlot(kExtraCoinsEndSlot, extendedEnd(slot(kExtraCoinsEndSlot)));
}

int LayerAsiaJourney::superDiceSecondsLeft()
{
    return secondsUntil(slot(kSuperDiceEndSlot), kSuperDiceLongest);
}

void LayerAsiaJourney::addSuperDiceTime()
{
    setSlot(kSuperDiceEndSlot, extendedEnd(slot(kSuperDiceEndSlot)));
}

int LayerAsiaJourney::buildingProgress(int index)
{
    return isProgressIndex(index) ? slot(kFirstProgressSlot + static_cast<std::size_t>(index)) : 0;
}

void LayerAsiaJourney::setBuildingProgress(int index, int value)
{
    if (!isProgressIndex(index)) {
        return;
    }
    const int full = index == kLandmarkIndex ? kLandmarkFull : kBuildingFull;
    setSlot(kFirstProgressSlot + static_cast<std::size_t>(index), std::clamp(value, 0, full));
}

int LayerAsiaJourney::coinPot()
{
    return slot(kCoinPotSlot);
}

void LayerAsiaJourney::setCoinPot(int coins)
{
    setSlot(kCoinPotSlot, coins);
}

int LayerAsiaJourney::taskSecondsLeft()
{
    return secondsUntil(slot(kTaskEndSlot), kTaskSeconds);
}

int LayerAsiaJourney::taskType()
{
    return slot(kTaskTypeSlot);
}

int LayerAsiaJourney::taskTarget()
{
    const int target = slot(kTaskTargetSlot);
    return target > 0 ? target : kDamagedTaskTarget;
}

int LayerAsiaJourney::taskCount()
{
    return std::min(slot(kTaskCountSlot), taskTarget());
}

void LayerAsiaJourney::setTaskCount(int count)
{
    setSlot(kTaskCountSlot, count);
}

void LayerAsiaJourney::addTaskProgress(int type, int n)
{
    if (type != taskType()) {
        return;
    }
    setSlot(kTaskCountSlot, saturatingAdd(taskCount(), n));
    post("aisa_task_changed");
}

int LayerAsiaJourney::tasksFinished()
{
    return slot(kTasksFinishedSlot);
}

void LayerAsiaJourney::setTasksFinished(int count)
{
    setSlot(kTasksFinishedSlot, count);
}

int LayerAsiaJourney::buildingTimerSecondsLeft(int index)
{
    if (!isProgressIndex(index)) {
        return 0;
    }
    return secondsUntil(slot(kFirstTimerSlot + static_cast<std::size_t>(index)), kBuildingTimerLongest);
}

void LayerAsiaJourney::startBuildingTimer(int index)
{
    // An index from a strange cell kind would write into the guide slots after the timers.
    if (isProgressIndex(index)) {
        setSlot(kFirstTimerSlot + static_cast<std::size_t>(index),
                saturatingAdd(gameClockSeconds(), kBuildingTimerSeconds));
    }
}

int LayerAsiaJourney::taskGuideIndex()
{
    return slot(kTaskGuideSlot);
}

void LayerAsiaJourney::setTaskGuideIndex(int index)
{
    setSlot(kTaskGuideSlot, index);
}

int LayerAsiaJourney::buildingGuideIndex()
{
    return slot(kBuildingGuideSlot);
}

void LayerAsiaJourney::setBuildingGuideIndex(int index)
{
    setSlot(kBuildingGuideSlot, index);
}

void LayerAsiaJourney::markAutoShown()
{
    setSlot(kAutoShownSlot, gameClockSeconds());
}

bool LayerAsiaJourney::shouldAutoShow()
{
    const std::int64_t since = static_cast<std::int64_t>(gameClockSeconds()) - slot(kAutoShownSlot);
    return since > kAutoShowPause && throwableDice() > 1;
}

void LayerAsiaJourney::drawTask()
{
    ensureLoaded();
    const int type = std::rand() % kTaskTypes;
    const TaskTarget& target = kTaskTargets[type];
    configs[kTaskTypeSlot] = type;
    configs[kTaskEndSlot] = saturatingAdd(gameClockSeconds(), kTaskSeconds);
    configs[kTaskCountSlot] = 0;
    configs[kTaskTargetSlot] = target.base + (std::rand() % target.spread) * target.step;
    saveConfigs();
    post("aisa_task_changed");
}

std::shared_ptr<PendingReward> LayerAsiaJourney::oweJourneyPrize()
{
    engine::UserDefault::Batch batch;
    engine::UserDefault::getInstance()->setBoolForKey(kPrizeOwedKey, true);
    prizeOwedInThisRun = true;
    return PendingReward::create(kItemCoins, saturatingAdd(coinPot(), LayerAsiaJourneyComplete::kJourneyCoins));
}

bool LayerAsiaJourney::journeyPrizeOwed()
{
    return engine::UserDefault::getInstance()->getBoolForKey(kPrizeOwedKey, false);
}

void LayerAsiaJourney::reset()
{
    engine::UserDefault::Batch batch;
    engine::UserDefault::getInstance()->deleteValueForKey(kPrizeOwedKey);
    prizeOwedInThisRun = false;
    ensureLoaded();
    std::vector<int> fresh(kSlots, 0);
    for (std::size_t kept : kKeptOnReset) {
        fresh[kept] = configs[kept];
    }
    fresh[kDiceSlot] = kStartDice;
    fresh[kFaceSlot] = kNoFaceYet;
    configs = fresh;
    drawTask();
}
