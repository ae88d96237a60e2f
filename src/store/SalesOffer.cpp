/*
 * Keeps one timed sale going out of saved settings: an end time, the chosen type, a shown flag and
 * a start counter for each type. checkNewSale compares the clock with the end time and lets reset
 * pick a type and open a new window; the other methods read back what reset stored. Asking for the
 * seconds left or the auto-show state starts nothing, so checkNewSale has to run first for a due
 * sale to appear.
 */
#include "store/SalesOffer.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/platform/UserDefault.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kTypeKey = "sales_type";
constexpr const char* kEndTimeKey = "sales_endtime";
constexpr const char* kShownKey = "sales_canshow";
// Type 0's count is capped in the choice, so that a huge saved count cannot overflow it.
constexpr int kCountCap = 10000000;

std::string showCountKey(ESalesType type)
{
    return "sales_show_times" + std::to_string(static_cast<int>(type));
}

std::int64_t secondsToEnd()
{
    return static_cast<std::int64_t>(savedEventEndTime(kEndTimeKey)) - gameClockSeconds();
}

} // namespace

bool SalesOffer::checkNewSale()
{
    if (LevelData::currentLevel() < kMinimumLevel) {
        return false;
    }
    const std::int64_t end = savedEventEndTime(kEndTimeKey);
    const std::int64_t now = gameClockSeconds();
    // An end of 0 starts a sale at once. With an end at 1000, the pause lasts through 87399 and a
    // new sale starts at 87400.
    if (end == 0 || now - end >= kPauseSeconds) {
        reset();
        return true;
    }
    // Covers both the pause after a sale and a sale that still runs.
    if (now >= end || end - now <= kRunSeconds) {
        return false;
    }
    // The end lies further ahead than a sale lasts (the clock was set back): start afresh.
    reset();
    return true;
}

void SalesOffer::reset()
{
    ESalesType chosen = kSaleType0;
    int least = std::min(showCount(kSaleType0), kCountCap);
    for (int type = kSaleType1; type < kSaleTypeCount; ++type) {
        const int count = showCount(static_cast<ESalesType>(type));
        // The strict comparison keeps the lower type on a tie: counts 3, 2, 2, 4, 5 choose type 1.
        if (count < least) {
            least = count;
            chosen = static_cast<ESalesType>(type);
        }
    }
    engine::UserDefault::Batch batch;
    setSavedInt(kShownKey, 0);
    setSavedInt(kTypeKey, chosen);
    addShowCount(chosen);
    engine::UserDefault::getInstance()->setDoubleForKey(
        kEndTimeKey, static_cast<double>(saturatingAdd(gameClockSeconds(), kRunSeconds)));
}

int SalesOffer::secondsLeft()
{
    const std::int64_t left = secondsToEnd();
    // An end 1801 seconds ahead gives -1, as does 0; 1800 is the largest answer.
    return left > 0 && left <= kRunSeconds ? static_cast<int>(left) : -1;
}

bool SalesOffer::shouldAutoShow()
{
    return secondsLeft() >= 1 && getSavedInt(kShownKey, 0) == 0;
}

void SalesOffer::show()
{
    setSavedInt(kShownKey, 1);
    openSaleLayer();
}

void SalesOffer::openSaleLayer()
{
    const int type = currentType();
    // A saved type outside the table of kinds opens nothing.
    if (type >= kSaleType0 && type < kSaleTypeCount) {
        SceneHome::requestLayer(static_cast<ELayers>(kFirstMapLayer + type));
    }
}

int SalesOffer::currentType()
{
    return getSavedInt(kTypeKey, 0);
}

int SalesOffer::showCount(ESalesType type)
{
    return getSavedInt(showCountKey(type).c_str(), 0);
}

void SalesOffer::addShowCount(ESalesType type)
{
    const std::string key = showCountKey(type);
    setSavedInt(key.c_str(), saturatingAdd(getSavedInt(key.c_str(), 0), 1));
}
