#include "stores/ItemLevelQuest.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "board/nodes/NodeBubble.h"
#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/base/Clock.h"
#include "level_data/LevelData.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kEndTimeKey = "quest_end_time";
constexpr const char* kTypeKey = "quest_type";
constexpr const char* kFinishKey = "quest_finish_count";
constexpr const char* kCurrentKey = "quest_current_count";
constexpr const char* kNextFinishKey = "quest_next_finish_count";
constexpr const char* kRewardItemKey = "quest_reward_item";
constexpr const char* kRewardCountKey = "quest_reward_item_count";

constexpr int kNoType = -1;
constexpr int kFirstType = 1;
constexpr int kTypeCount = 4;
// quest_type 0..3 asks for blue, red, yellow, green bubbles.
constexpr std::array<int, kTypeCount> kQuestColors{4, 1, 2, 3};

// A period lasts a day plus 0 to 4 whole hours.
constexpr int kPeriodBase = 86400;
constexpr int kPeriodExtraHours = 5;
constexpr int kHour = 3600;

constexpr int kFirstTarget = 50;
constexpr int kTargetStep = 50;

struct QuestReward {
    int kind;
    int count;
};
// Rows 0..6 reward targets up to 200, 7..9 up to 300, 10..13 the larger ones.
constexpr std::array<QuestReward, 14> kRewards{{
    {9, 10}, {7, 15}, {2, 1}, {14, 2000}, {18, 15}, {5, 2}, {8, 10},
    {14, 4000}, {18, 15}, {5, 2}, {1, 1}, {14, 6000}, {14, 4000}, {0, 1},
}};
// What a missing or strange saved reward reads as: ten minutes of unlimited glowworms.
constexpr int kDefaultRewardKind = 9;
constexpr int kDefaultRewardCount = 10;

// The clock read before 2000 is negative: the remainder must still pick a row of the table.
int positiveModulo(int value, int divisor)
{
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

} // namespace

int ItemLevelQuest::tempCount = 0;
bool ItemLevelQuest::willReward = false;

bool ItemLevelQuest::isQuestOpen()
{
    return LevelData::currentLevel() >= kFirstLevel;
}

int ItemLevelQuest::questColor()
{
    const int type = questType();
    return type >= 0 && type < kTypeCount ? kQuestColors[static_cast<std::size_t>(type)] : 0;
}

std::string ItemLevelQuest::questBubbleFrame()
{
    const int color = questColor();
    return color == 0 ? std::string() : NodeBubble::getBubbleFramePath(color);
}

bool ItemLevelQuest::addProgress(int colorValue, int count)
{
    // In 64 bits: a strange saved type of INT_MAX must not overflow.
    if (colorValue != static_cast<std::int64_t>(questType()) + 1 || LevelData::currentLevel() < kFirstLevel) {
        return false;
    }
    tempCount += count;
    return true;
}

bool ItemLevelQuest::isPeriodRunning(int now)
{
    // Unsigned, so that an end far from now wraps instead of overflowing.
    const std::uint32_t end = static_cast<std::uint32_t>(endTime());
    return end + ~static_cast<std::uint32_t>(now) <= static_cast<std::uint32_t>(kLongestPeriodLeft - 1);
}

int ItemLevelQuest::nextFinishCount(bool clear)
{
    int next = getSavedInt(kNextFinishKey, 0);
    // No target is below 1: a strange saved one counts as none, so that no quest is complete
    // before it starts.
    const int previous = std::max(finishCount(), 0);
    std::srand(static_cast<unsigned int>(engine::Clock::processorTime()));
    if (next <= 0) {
        if (!isPeriodRunning(gameClockSeconds())) {
            next = previous == 0 ? kFirstTarget : (std::rand() % 2 == 1 ? 100 : 80);
        } else if (previous > 100) {
            const int chance = std::rand() % 100;
            const int draw = std::rand();
            next = chance > 64 ? (draw % 5) * 100 + 200 : (draw % 3) * 50 + 100;
        } else {
            next = previous + kTargetStep;
        }
        setSavedInt(kNextFinishKey, next);
    }
    if (clear) {
        setSavedInt(kNextFinishKey, 0);
    }
    return next;
}

int ItemLevelQuest::rewardRow(int target, int now)
{
    if (target <= 200) {
        return positiveModulo(now, 7);
    }
    if (target <= 300) {
        return positiveModulo(now, 3) + 7;
    }
    return positiveModulo(now, 4) + 10;
}

void ItemLevelQuest::newQuest()
{
    const int now = gameClockSeconds();
    if (!isPeriodRunning(now)) {
        setSavedInt(kEndTimeKey, saturatingAdd(now, (std::rand() % kPeriodExtraHours) * kHour + kPeriodBase));
        setSavedInt(kTypeKey, questType() == kNoType ? kFirstType : std::rand() % kTypeCount);
    }
    const int target = nextFinishCount(true);
    setSavedInt(kFinishKey, target);
    const QuestReward& reward = kRewards[static_cast<std::size_t>(rewardRow(target, now))];
    setSavedInt(kRewardItemKey, reward.kind);
    setSavedInt(kRewardCountKey, reward.count);
    setSavedInt(kCurrentKey, 0);
    if (_rewardHolder != nullptr) {
        _rewardHolder->removeChildByName("item", true);
    }
}

int ItemLevelQuest::finishCount()
{
    return getSavedInt(kFinishKey, 0);
}

void ItemLevelQuest::setFinishCount(int count)
{
    setSavedInt(kFinishKey, count);
}

int ItemLevelQuest::currentCount()
{
    return getSavedInt(kCurrentKey, 0);
}

void ItemLevelQuest::setCurrentCount(int count)
{
    setSavedInt(kCurrentKey, count);
}

int ItemLevelQuest::endTime()
{
    return getSavedInt(kEndTimeKey, 0);
}

int ItemLevelQuest::questType()
{
    return getSavedInt(kTypeKey, kNoType);
}

int ItemLevelQuest::rewardItem()
{
    const int kind = getSavedInt(kRewardItemKey, 0);
    return kind < 0 ? kDefaultRewardKind : kind;
}

int ItemLevelQuest::rewardCount()
{
    const int count = getSavedInt(kRewardCountKey, 0);
    return count < 1 ? kDefaultRewardCount : count;
}
