#include "events/dice/LayerDreamDash.h"

#include <algorithm>
#include <cstdint>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/base/NumberText.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kDiceKey = "dice_count";
constexpr const char* kTicketKey = "dream_ticket";
constexpr const char* kShowTimeKey = "dream_showtime";
constexpr const char* kGiftEndKey = "giftTime_endTime";
constexpr int kStartDice = 3;
// The first timed gift of a run comes ten minutes after its start.
constexpr int kGiftPeriodSeconds = 600;
// A period that ended longer ago than this gives way to a new one.
constexpr int kGiftPeriodGrace = 599;
// No timed gifts up to this level.
constexpr int kGiftLastLockedLevel = 30;
// The popup chain opens the event in its first 15 s whatever the tickets, later only on a full
// set of tickets, and never within 1020 s of the last showing.
constexpr int kFreshStartSeconds = 15;
constexpr int kShowPause = 1020;

} // namespace

int LayerDreamDash::endTime = -1;
bool LayerDreamDash::bFirstBuy = false;
int LayerDreamDash::timedGiftsGiven = 0;

int LayerDreamDash::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerDreamDash::ParseData()
{
    const int now = gameClockSeconds();
    const int end = saturatingAdd(now, kRunSeconds);
    setSavedInt("m_arrowIndex", 0);
    setSavedInt("show_reward_times", 0);
    setSavedInt("dice_index", 1);
    setSavedInt("dice_level_1", 0);
    setSavedBool("initDeamData", false);
    setSavedInt(kDiceKey, kStartDice);
    setSavedInt(kTicketKey, 0);
    setSavedInt("collect_money", 0);
    setSavedInt(kEndTimeKey, end);
    // The cached end follows the new run at once; a start later in the same run of the program
    // must not leave the countdown on the old end.
    endTime = end;
    setSavedInt("dice_level_old", 0);
    setSavedBool("showDiceLevelAni", false);
    setSavedInt("gold_star_0", 0);
    engine::UserDefault::getInstance()->setDoubleForKey(kGiftEndKey, static_cast<double>(now) + kGiftPeriodSeconds);
}

int LayerDreamDash::ticket()
{
    return getSavedInt(kTicketKey, 0);
}

int LayerDreamDash::getDiceCount()
{
    // Nothing stores fewer than 0; a strange saved count reads as none, so that dice added to it count.
    return std::max(getSavedInt(kDiceKey, kStartDice), 0);
}

void LayerDreamDash::setDiceCount(int n)
{
    setSavedInt(kDiceKey, n);
}

void LayerDreamDash::addDice(int n)
{
    setSavedInt(kDiceKey, std::max(saturatingAdd(getDiceCount(), n), 0));
    engine::NotificationCenter::getInstance()->postNotification("add_dice_num");
}

int LayerDreamDash::throwableDice()
{
    return saturatingAdd(getDiceCount(), std::max(ticket(), 0) / kTicketsPerSet * kDicePerSet);
}

bool LayerDreamDash::shouldShow()
{
    const int shownAt = getSavedInt(kShowTimeKey, 0);
    const int now = gameClockSeconds();
    if (endTime == -1) {
        endTime = savedEventEndTime(kEndTimeKey);
    }
    const std::int64_t left = static_cast<std::int64_t>(endTime) - now;
    const bool running = left > 0 && left <= kRunSeconds;
    const bool freshStart = left > kRunSeconds - kFreshStartSeconds && left <= kRunSeconds;
    if (!freshStart && !(running && ticket() == kTicketsPerSet)) {
        return false;
    }
    return shownAt == 0 || static_cast<std::int64_t>(now) - shownAt > kShowPause;
}

void LayerDreamDash::markShown()
{
    setSavedInt(kShowTimeKey, gameClockSeconds());
}

void LayerDreamDash::WsdlGame()
{
    SceneHome::requestLayer(getSavedBool("showDreamDashLevelGuide", false) ? kLayerDreamDash : kLayerDreamDashMap);
}

int LayerDreamDash::giftSecondsLeft()
{
    if (LevelData::currentLevel() <= kGiftLastLockedLevel) {
        return -1;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::int64_t end = engine::saturatingInt(store->getDoubleForKey(kGiftEndKey, 0.0));
    const int now = gameClockSeconds();
    if (end == 0 || now - end > kGiftPeriodGrace) {
        store->setDoubleForKey(kGiftEndKey, static_cast<double>(now) + kGiftPeriodSeconds);
        return kGiftPeriodSeconds;
    }
    const std::int64_t left = end - now;
    return left > 0 && left <= kGiftPeriodSeconds ? static_cast<int>(left) : -1;
}
