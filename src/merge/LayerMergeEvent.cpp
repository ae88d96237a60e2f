#include "merge/LayerMergeEvent.h"

#include <cstdint>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/platform/UserDefault.h"
#include "level_data/LevelData.h"

namespace {

constexpr const char* kEndTimeKey = "merge_endtime";
constexpr const char* kShowTimeKey = "merge_showtime";
constexpr const char* kPlainChestsKey = "merge_chest_count0";
constexpr const char* kTicketsKey = "merge_ticket";
constexpr int kTicketsPerChest = 15;
constexpr int kChestsToPlay = 5;

} // namespace

int LayerMergeEvent::seasonSecondsLeft()
{
    const std::int64_t end =
        static_cast<std::int64_t>(engine::UserDefault::getInstance()->getDoubleForKey(kEndTimeKey, 0.0));
    const std::int64_t now = gameClockSeconds();
    if (LevelData::currentLevel() < kFirstLevel) {
        return -1;
    }
    if (end != 0 && now - end < kPauseSeconds) {
        if (now >= end) {
            return -1;
        }
        if (end - now <= kSeasonSeconds) {
            return static_cast<int>(end - now);
        }
    }
    // No season yet, the pause is over, or a saved end too far ahead: a new season starts.
    engine::UserDefault::getInstance()->setDoubleForKey(kEndTimeKey, static_cast<double>(now + kSeasonSeconds));
    return kSeasonSeconds;
}

bool LayerMergeEvent::shouldShow()
{
    if (seasonSecondsLeft() <= 0) {
        return false;
    }
    const std::int64_t stock =
        static_cast<std::int64_t>(getSavedInt(kPlainChestsKey, 0)) + getSavedInt(kTicketsKey, 0) / kTicketsPerChest;
    if (stock < kChestsToPlay) {
        return false;
    }
    const std::int64_t shown = getSavedInt(kShowTimeKey, 0);
    return shown == 0 || gameClockSeconds() - shown > kAutoShowGap;
}

bool LayerMergeEvent::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setSavedInt(kShowTimeKey, gameClockSeconds());
    return true;
}
