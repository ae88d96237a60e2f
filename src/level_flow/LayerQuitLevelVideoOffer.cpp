#include "level_flow/LayerQuitLevelVideoOffer.h"

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "common/VideoAdBridge.h"
#include "level_data/LevelData.h"

namespace {

constexpr int kLayoutEntry = 2402;
constexpr int kCloseButtonEntry = 4;
constexpr int kMinLevel = 50;
constexpr const char* kDailyOfferDayKey = "add_five_v_d";
// No day of the year is negative: an unset key never reads as today.
constexpr int kNoDay = -1;

bool videoDue()
{
    return VideoAdBridge::isReady.load() && LevelData::currentLevel() > kMinLevel;
}

} // namespace

bool LayerQuitLevelVideoOffer::hasShowAdd3 = false;

bool LayerQuitLevelVideoOffer::canOfferVideoThisRun()
{
    return !hasShowAdd3 && videoDue();
}

bool LayerQuitLevelVideoOffer::canOfferVideo()
{
    return getSavedInt(kDailyOfferDayKey, kNoDay) != currentDayOfYear() && videoDue();
}

bool LayerQuitLevelVideoOffer::init()
{
    const bool daily = canOfferVideo();
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    if (daily) {
        setSavedInt(kDailyOfferDayKey, currentDayOfYear());
    } else {
        hasShowAdd3 = true;
    }
    bindPanelButton(kCloseButtonEntry, 0);
    return true;
}
