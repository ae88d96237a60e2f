/*
 * Keeps the pass's state in saved settings and answers questions about it. The number of finished
 * levels is the base from which the reached tiers and the claimable rewards are worked out. The
 * claimed flags also live in two static lists, which are filled from saved strings on demand and
 * written back by saveCollected(). A change of month clears the saved values, the perks and the
 * lists together.
 */
#include "events/wheels/LayerMonthlyPass.h"

#include <algorithm>
#include <string>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "common/Utilities.h"
#include "engine/platform/UserDefault.h"
#include "level_data/LevelData.h"
#include "stores/ItemInventory.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kMonthKey = "monthly_index";
constexpr const char* kFinishedKey = "monthly_finished_level";
constexpr const char* kVipKey = "monthly_vip";
constexpr const char* kCollectedKey = "monthly_collected";
constexpr const char* kCollectedVipKey = "monthly_collected_vip";
constexpr GameItem kMonthPerks[4] = {kItemPerkCoins, kItemPerkLives, kItemPerkLevelChest, kItemPerkStarChest};

// Any value other than 0 counts as claimed. A short or empty text is filled up with false, so
// callers can index every tier; a longer list keeps its extra entries.
std::vector<bool> loadFlags(const char* key)
{
    std::vector<bool> flags;
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(key, "");
    if (!text.empty()) {
        for (int value : parseIntList(text)) {
            flags.push_back(value != 0);
        }
    }
    while (flags.size() < static_cast<std::size_t>(LayerMonthlyPass::kTiers)) {
        flags.push_back(false);
    }
    return flags;
}

// Writes one digit per flag with a star between them: true, false, true becomes "1*0*1".
std::string joinFlags(const std::vector<bool>& flags)
{
    std::string text;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        text += (i > 0 ? "*" : "");
        text += flags[i] ? "1" : "0";
    }
    return text;
}

// The flags are read at their first use: the map icon counts them before any screen loaded them.
void ensureLoaded()
{
    // Both lists start empty, so a size below kTiers means they were not loaded yet. loadFlags()
    // pads to kTiers, so one load is enough.
    if (LayerMonthlyPass::collected.size() < static_cast<std::size_t>(LayerMonthlyPass::kTiers) ||
        LayerMonthlyPass::collectedVip.size() < static_cast<std::size_t>(LayerMonthlyPass::kTiers)) {
        LayerMonthlyPass::loadCollected();
    }
}

} // namespace

// The four tables are read side by side with the tier as index, so their entries must stay
// aligned. Tier index 0 pays 1000 of kind 14 on the free track and 5 of kind 37 on the VIP track.
const int LayerMonthlyPass::noramlRewards[kTiers] = {14, 5, 6, 4, 14, 3, 4, 5, 2, 14, 5, 6, 3, 4, 14,
                                                     3,  4, 5, 6, 14, 5, 6, 3, 4, 14, 0, 1, 2, 15, 14};
const int LayerMonthlyPass::normalCounts[kTiers] = {1000, 1, 1, 1, 1500, 1, 1, 1, 1, 2000, 1, 1, 1, 1, 2500,
                                                    1,    1, 1, 1, 3000, 1, 1, 1, 1, 4000, 1, 1, 1, 1, 5000};
const int LayerMonthlyPass::vipRewards[kTiers] = {37, 0, 1, 2, 14, 3, 4, 35, 36, 14, 5, 6, 34, 33, 14,
                                                  3,  4, 35, 36, 14, 5, 6, 34, 33, 14, 0, 1, 4, 4, 14};
const int LayerMonthlyPass::vipCounts[kTiers] = {5, 5, 5, 5, 20000, 5, 5, 10, 10, 20000, 5, 5, 15, 15, 20000,
                                                 5, 5, 15, 15, 20000, 5, 5, 35, 35, 20000, 5, 5, 5, 5, 20000};

std::vector<bool> LayerMonthlyPass::collected;
std::vector<bool> LayerMonthlyPass::collectedVip;

bool LayerMonthlyPass::shouldShow()
{
    return LevelData::currentLevel() > kFirstLevelAfter;
}

int LayerMonthlyPass::monthIndex()
{
    // A stored 0 means that no month is set, which is also what reset() leaves behind.
    int month = getSavedInt(kMonthKey, 0);
    if (month == 0) {
        month = currentMonth();
        setSavedInt(kMonthKey, month);
    }
    return month;
}

int LayerMonthlyPass::finishedLevels()
{
    return getSavedInt(kFinishedKey, 0);
}

int LayerMonthlyPass::tiersReached()
{
    // Whole tiers only: 9 levels give 0, 25 give 2. The result is not capped, so 310 levels give
    // 31 and callers that index by it must limit it.
    return finishedLevels() / kLevelsPerTier;
}

void LayerMonthlyPass::addFinishedLevel()
{
    if (LevelData::currentLevel() > kFirstLevelAfter) {
        setSavedInt(kFinishedKey, saturatingAdd(finishedLevels(), 1));
    }
}

bool LayerMonthlyPass::isVip()
{
    return getSavedInt(kVipKey, 0) == 1;
}

void LayerMonthlyPass::setVip()
{
    setSavedInt(kVipKey, 1);
}

void LayerMonthlyPass::reset()
{
    // Groups the writes below, so that the cleared flags, count and month are saved together.
    engine::UserDefault::Batch batch;
    setSavedInt(kVipKey, 0);
    engine::UserDefault::getInstance()->setStringForKey(kCollectedKey, "");
    engine::UserDefault::getInstance()->setStringForKey(kCollectedVipKey, "");
    setSavedInt(kFinishedKey, 0);
    setSavedInt(kMonthKey, 0);
    for (GameItem perk : kMonthPerks) {
        // Adding the negated count brings the perk down to none.
        ItemInventory::addItem(perk, -ItemInventory::itemCount(perk));
    }
    // Replaces the lists in memory as well; otherwise the next saveCollected() could write last
    // month's flags back.
    loadCollected();
}

void LayerMonthlyPass::checkMonthChange()
{
    if (LevelData::currentLevel() <= kFirstLevelAfter) {
        return;
    }
    const int saved = getSavedInt(kMonthKey, 0);
    // A pass without a month just takes the current one; there is nothing from an earlier month to
    // reset.
    if (saved == 0) {
        setSavedInt(kMonthKey, currentMonth());
    } else if (saved != currentMonth()) {
        reset();
    }
}

void LayerMonthlyPass::loadCollected()
{
    collected = loadFlags(kCollectedKey);
    collectedVip = loadFlags(kCollectedVipKey);
}

void LayerMonthlyPass::saveCollected()
{
    // Without this, a save before the first load would overwrite the stored flags with empty
    // lists.
    ensureLoaded();
    engine::UserDefault::Batch batch;
    engine::UserDefault::getInstance()->setStringForKey(kCollectedKey, joinFlags(collected));
    engine::UserDefault::getInstance()->setStringForKey(kCollectedVipKey, joinFlags(collectedVip));
}

int LayerMonthlyPass::claimableCount()
{
    ensureLoaded();
    // Keeps the loop inside the tables when more than 300 levels were won.
    const int reached = std::clamp(tiersReached(), 0, kTiers);
    const bool vip = isVip();
    int count = 0;
    for (int tier = 0; tier < reached; ++tier) {
        count += collected[tier] ? 0 : 1;
        // The VIP track adds to the count only for a VIP: with 25 levels and nothing claimed the
        // result is 2 without VIP and 4 with it.
        count += vip && !collectedVip[tier] ? 1 : 0;
    }
    return count;
}

bool LayerMonthlyPass::showsEndText()
{
    return finishedLevels() >= kTiers * kLevelsPerTier;
}
