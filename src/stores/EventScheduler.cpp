#include "stores/EventScheduler.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/GameClock.h"
#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerMonopoly.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "events/minigames/LayerShellFloors.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/wheels/GameJackpot.h"
#include "events/wheels/LayerTournament.h"
#include "events/wheels/LayerWishWheel.h"
#include "level_data/LevelData.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerMagicalSale.h"
#include "store/LayerTreasureWheel.h"
#include "store/LayerWonderDeals.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kRunCountsKey = "activities_valid";
constexpr const char* kUnknownEventKey = "error";
// The balance rule looks at the first eight types only.
constexpr int kBalancedTypes = 8;

struct EventEntry {
    EActivitiesType type;
    const char* endTimeKey;
    int minLevel;
    int duration;
    int cooldown;
    int* endTime;
    int (*secondsLeft)();
    void (*start)();
};

void noStart() {}

// Every event but the tournament, which keeps a round rule of its own. An event runs for the window
// its own countdown reads.
const EventEntry kEvents[] = {
    {kActivityMonkeyRun, LayerMonkeyRun::kEndTimeKey, 3000, LayerMonkeyRun::kRunSeconds, 604800,
     &LayerMonkeyRun::endTime, &LayerMonkeyRun::secondsLeft, &LayerMonkeyRun::startEvent},
    {kActivityMagicPair, LayerMagicPair::kEndTimeKey, 31, LayerMagicPair::kRunSeconds, 691200,
     &LayerMagicPair::endTime, &LayerMagicPair::secondsLeft, &LayerMagicPair::startEvent},
    {kActivityShellFloors, LayerShellFloors::kEndTimeKey, 31, LayerShellFloors::kRunSeconds, 604800,
     &LayerShellFloors::endTime, &LayerShellFloors::secondsLeft, &LayerShellFloors::ParseData},
    {kActivityMonopoly, LayerMonopoly::kEndTimeKey, 29, LayerMonopoly::kRunSeconds, 691200, &LayerMonopoly::endTime,
     &LayerMonopoly::secondsLeft, &LayerMonopoly::reset},
    {kActivityJackpot, GameJackpot::kEndTimeKey, 26, GameJackpot::kRunSeconds, 432000, &GameJackpot::endTime,
     &GameJackpot::secondsLeft, &noStart},
    {kActivityDreamDash, LayerDreamDash::kEndTimeKey, 31, LayerDreamDash::kRunSeconds, 518400,
     &LayerDreamDash::endTime, &LayerDreamDash::secondsLeft, &LayerDreamDash::ParseData},
    {kActivityTreasureWheel, LayerTreasureWheel::kEndTimeKey, 31, LayerTreasureWheel::kRunSeconds, 432000,
     &LayerTreasureWheel::endTime, &LayerTreasureWheel::secondsLeft, &LayerTreasureWheel::reset},
    {kActivityWishWheel, LayerWishWheel::kEndTimeKey, 31, LayerWishWheel::kRunSeconds, 432000,
     &LayerWishWheel::endTime, &LayerWishWheel::secondsLeft, &LayerWishWheel::reset},
    {kActivityTreasureExpress, LayerTreasureExpress::kEndTimeKey, 31, LayerTreasureExpress::kRunSeconds, 432000,
     &LayerTreasureExpress::endTime, &LayerTreasureExpress::remainingTime, &LayerTreasureExpress::reset},
    {kActivityMagicalSale, LayerMagicalSale::kEndTimeKey, 31, LayerMagicalSale::kRunSeconds, 432000,
     &LayerMagicalSale::endTime, &LayerMagicalSale::secondsLeft, &LayerMagicalSale::reset},
    {kActivityFlowerSale, LayerFlowerSale::kEndTimeKey, 31, LayerFlowerSale::kRunSeconds, 432000,
     &LayerFlowerSale::endTime, &LayerFlowerSale::secondsLeft, &LayerFlowerSale::reset},
    {kActivityJigsaw, LayerJigsawEvent::kEndTimeKey, 31, LayerJigsawEvent::kRunSeconds, 432000,
     &LayerJigsawEvent::endTime, &LayerJigsawEvent::secondsLeft, &LayerJigsawEvent::reset},
    {kActivityAsiaJourney, LayerAsiaJourney::kEndTimeKey, 31, LayerAsiaJourney::kRunSeconds, 432000,
     &LayerAsiaJourney::endTime, &LayerAsiaJourney::secondsLeft, &LayerAsiaJourney::reset},
    {kActivityWonderDeals, LayerWonderDeals::kEndTimeKey, 31, LayerWonderDeals::kRunSeconds, 432000,
     &LayerWonderDeals::endTime, &LayerWonderDeals::secondsLeft, &LayerWonderDeals::reset},
};

const EventEntry* findEvent(int type)
{
    for (const EventEntry& entry : kEvents) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

// The order in which running events are collected and in which the rotation's slots are tried:
// the tournament, the treasure wheel sale, then the others by type.
constexpr EActivitiesType kEventOrder[kActivityTypes] = {
    kActivityTournament,  kActivityTreasureWheel,   kActivityMonkeyRun,   kActivityMagicPair,
    kActivityShellFloors, kActivityMonopoly,        kActivityJackpot,     kActivityDreamDash,
    kActivityWishWheel,   kActivityTreasureExpress, kActivityMagicalSale, kActivityFlowerSale,
    kActivityJigsaw,      kActivityAsiaJourney,     kActivityWonderDeals,
};

std::vector<int> savedRunCounts()
{
    std::vector<int> counts = parseIntList(engine::UserDefault::getInstance()->getStringForKey(kRunCountsKey, ""));
    // Nothing counts below 0; a strange negative count would hold every other event back by the
    // balance rule until that one caught up.
    for (int& count : counts) {
        count = std::max(count, 0);
    }
    return counts;
}

// The level from which an event can start; the tournament keeps its own.
int minLevelOf(int type)
{
    if (type == kActivityTournament) {
        return LayerTournament::kFirstLevel;
    }
    const EventEntry* entry = findEvent(type);
    return entry != nullptr ? entry->minLevel : 0;
}

// The least run count of the first eight types, over those the player's level lets start: an event
// the player cannot start yet (the monkey run waits for level 3000) never catches up, and counted
// here it would hold every other event at three runs for good. Slots the saved list does not have
// yet are not looked at; with none left, 0.
int leastRunCount(const std::vector<int>& counts)
{
    const int level = LevelData::currentLevel();
    const int slots = std::min(kBalancedTypes, static_cast<int>(counts.size()));
    bool found = false;
    int least = 0;
    for (int type = 0; type < slots; ++type) {
        if (level < minLevelOf(type)) {
            continue;
        }
        const int count = counts[static_cast<std::size_t>(type)];
        least = found ? std::min(least, count) : count;
        found = true;
    }
    return least;
}

int secondsLeftOf(EActivitiesType type)
{
    if (type == kActivityTournament) {
        return LayerTournament::secondsLeft();
    }
    const EventEntry* entry = findEvent(type);
    return entry != nullptr ? entry->secondsLeft() : -1;
}

} // namespace

std::vector<EActivitiesType> EventScheduler::actives;
int EventScheduler::min = 0;

void EventScheduler::init()
{
    actives.clear();
    min = leastRunCount(savedRunCounts());
    collectActive();
    rotate();
}

int EventScheduler::runCount(int type)
{
    const std::vector<int> counts = savedRunCounts();
    return type >= 0 && static_cast<std::size_t>(type) < counts.size() ? counts[static_cast<std::size_t>(type)] : 0;
}

void EventScheduler::incrementRunCount(int type)
{
    if (type < 0 || type >= kActivityTypes) {
        return;
    }
    std::vector<int> counts = savedRunCounts();
    counts.resize(kActivityTypes, 0);
    counts[static_cast<std::size_t>(type)] = saturatingAdd(counts[static_cast<std::size_t>(type)], 1);
    saveSavedIntList(kRunCountsKey, counts);
}

bool EventScheduler::tryStart(int type, int minLevel, int duration, int cooldown)
{
    const EventEntry* entry = findEvent(type);
    const char* key = entry != nullptr ? entry->endTimeKey : kUnknownEventKey;
    const std::int64_t end = savedEventEndTime(key);
    const int now = gameClockSeconds();
    if (static_cast<std::int64_t>(runCount(type)) - min > kMaxRunsAhead || LevelData::currentLevel() < minLevel ||
        actives.size() >= kMaxActive) {
        return false;
    }
    // Blocked while it runs (its end no more than a cooldown ahead) and for a cooldown after its
    // end. An end further ahead than that means the clock was set back: it does not block.
    const std::int64_t sinceEnd = now - end;
    if (end != 0 && -static_cast<std::int64_t>(cooldown) <= sinceEnd && sinceEnd < cooldown) {
        return false;
    }
    const int newEnd = saturatingAdd(now, duration);
    if (entry != nullptr) {
        *entry->endTime = newEnd;
    }
    incrementRunCount(type);
    engine::UserDefault::getInstance()->setDoubleForKey(key, static_cast<double>(newEnd));
    return true;
}

int EventScheduler::runSeconds(int type)
{
    const EventEntry* entry = findEvent(type);
    return entry != nullptr ? entry->duration : 0;
}

void EventScheduler::collectActive()
{
    for (EActivitiesType type : kEventOrder) {
        if (secondsLeftOf(type) > 0) {
            markActive(type);
        }
    }
}

void EventScheduler::rotate()
{
    // The second is read once: read at every step, a tick in the middle of the loop would try one
    // slot twice and skip another.
    const int firstSlot = engine::Clock::localNow().tm_sec;
    for (int step = 0; step < kActivityTypes; ++step) {
        const EActivitiesType type = kEventOrder[(step + firstSlot) % kActivityTypes];
        if (type == kActivityTournament) {
            if (LayerTournament::checkNewRound()) {
                incrementRunCount(kActivityTournament);
                markActive(kActivityTournament);
                LayerTournament::reset();
            }
            continue;
        }
        const EventEntry& entry = *findEvent(type);
        if (tryStart(type, entry.minLevel, entry.duration, entry.cooldown)) {
            markActive(type);
            entry.start();
        }
    }
}

void EventScheduler::forgetRunState()
{
    for (const EventEntry& entry : kEvents) {
        *entry.endTime = -1;
    }
    LayerTournament::endTime = -1;
    LayerAsiaJourney::configs.clear();
    LayerJigsawEvent::configs.clear();
    LayerTreasureExpress::configs.clear();
    LayerMagicalSale::configs.clear();
    LayerFlowerSale::configs.clear();
    LayerWonderDeals::configs.clear();
    actives.clear();
    min = 0;
}

bool EventScheduler::hasFreeSlot()
{
    return actives.size() < kMaxActive;
}

void EventScheduler::markActive(int type)
{
    const auto value = static_cast<EActivitiesType>(type);
    if (std::find(actives.begin(), actives.end(), value) == actives.end()) {
        actives.push_back(value);
    }
}
