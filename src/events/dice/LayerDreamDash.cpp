#include "events/dice/LayerDreamDash.h"

#include <algorithm>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kDiceKey = "dice_count";
constexpr int kStartDice = 3;
// The first timed gift of a run comes ten minutes after its start.
constexpr int kFirstGiftSeconds = 600;

} // namespace

int LayerDreamDash::endTime = -1;

int LayerDreamDash::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerDreamDash::ParseData()
{
    const int now = gameClockSeconds();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    setSavedInt("m_arrowIndex", 0);
    setSavedInt("show_reward_times", 0);
    setSavedInt("dice_index", 1);
    setSavedInt("dice_level_1", 0);
    setSavedBool("initDeamData", false);
    setSavedInt(kDiceKey, kStartDice);
    setSavedInt("dream_ticket", 0);
    setSavedInt("collect_money", 0);
    setSavedInt(kEndTimeKey, saturatingAdd(now, kRunSeconds));
    setSavedInt("dice_level_old", 0);
    setSavedBool("showDiceLevelAni", false);
    setSavedInt("gold_star_0", 0);
    store->setDoubleForKey("giftTime_endTime", static_cast<double>(now) + kFirstGiftSeconds);
}

int LayerDreamDash::getDiceCount()
{
    // Nothing stores fewer than 0; a strange saved count reads as none, so that dice added to it count.
    return std::max(getSavedInt(kDiceKey, kStartDice), 0);
}

void LayerDreamDash::addDice(int n)
{
    setSavedInt(kDiceKey, std::max(saturatingAdd(getDiceCount(), n), 0));
    engine::NotificationCenter::getInstance()->postNotification("add_dice_num");
}

void LayerDreamDash::setDiceCount(int n)
{
    setSavedInt(kDiceKey, n);
    engine::NotificationCenter::getInstance()->postNotification("add_dice_num");
}
