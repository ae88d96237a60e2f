#include "events/wheels/LayerTournament.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"
#include "level_data/LevelData.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kEndTimeKey = "tournament_endtime";
constexpr int kNameLength = 9;
constexpr const char kNameCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_#";
constexpr int kNameCharacterCount = sizeof kNameCharacters - 1;
// The opponents' base scores, best first; each tournament draws 0.90 to 1.09 of them.
constexpr int kBaseStars[LayerTournament::kOpponents] = {174, 90, 80, 54, 46, 42, 28, 25, 23, 19, 14, 14, 11, 11, 11,
                                                         9,   8,  6,  6,  5,  5,  4,  4,  3,  3,  3,  2,  1,  1,  1};

std::string randomName()
{
    std::string name;
    for (int i = 0; i < kNameLength; ++i) {
        name += kNameCharacters[std::rand() % kNameCharacterCount];
    }
    return name;
}

void saveNewOpponents()
{
    std::string names;
    for (int i = 0; i < LayerTournament::kOpponents; ++i) {
        names += (i > 0 ? "*" : "") + randomName();
    }
    engine::UserDefault::getInstance()->setStringForKey("tournament_names", names);

    std::vector<int> finals;
    for (int base : kBaseStars) {
        const float hundredths = static_cast<float>(std::rand() % 20) / 100.0f;
        finals.push_back(static_cast<int>(base * (0.9 + static_cast<double>(hundredths))));
    }
    std::sort(finals.begin(), finals.end(), std::greater<int>());
    saveSavedIntList("tournament_end_stars", finals);
}

int secondsOfDay()
{
    const std::tm local = engine::Clock::localNow();
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

} // namespace

int LayerTournament::endTime = -1;

int LayerTournament::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kWindowSeconds);
}

bool LayerTournament::checkNewRound()
{
    if (LevelData::currentLevel() < kFirstLevel) {
        return false;
    }
    const std::int64_t end = savedEventEndTime(kEndTimeKey);
    const std::int64_t now = gameClockSeconds();
    // On while it runs, and for a whole window after its end.
    const bool stillOn = end != 0 && now - end < kWindowSeconds && (now >= end || end - now <= kWindowSeconds);
    return !stillOn;
}

void LayerTournament::reset()
{
    setSavedInt("tournament_showed", 0);
    setSavedInt("tournament_idx", saturatingAdd(getSavedInt("tournament_idx", 0), 1));
    setSavedInt("tournament_user_star", 0);
    saveNewOpponents();
    // A new tournament ends the local time of day after now.
    storeEventEndTime(endTime, kEndTimeKey, saturatingAdd(gameClockSeconds(), secondsOfDay()));
}

bool LayerTournament::shouldShow()
{
    return false;
}
