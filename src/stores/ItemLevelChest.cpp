/*
 * Gives the general chest widget what is special to the level chest: its keys and pictures, the
 * saved count of levels and the number that opens it. That number is a static shared by every
 * widget of the type; updateNeed derives it from the perk, and addLevels and lowerCount work with
 * its last value.
 */
#include "stores/ItemLevelChest.h"

#include <algorithm>

#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "stores/ItemInventory.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kCountKey = "level_chest_level";
constexpr const char* kSaveVersionKey = "versions";
constexpr int kLevelChestNameEntry = 643;
// Saves from before format version 3 count the perk from a base of 10 levels.
constexpr int kOldSaveLastVersion = 2;
constexpr int kOldSaveBase = 10;

} // namespace

int ItemLevelChest::levelNeeded = ItemLevelChest::kBaseNeed;

int ItemLevelChest::levelCount()
{
    // No addition stores more than the base need; a strange saved count reads within it.
    return std::clamp(getSavedInt(kCountKey, 0), 0, kBaseNeed);
}

void ItemLevelChest::addLevels(int n)
{
    // The need is a public static, and clamp requires an upper bound that is not below the lower
    // one.
    setSavedInt(kCountKey, std::clamp(saturatingAdd(levelCount(), n), 0, std::max(levelNeeded, 1)));
}

int ItemLevelChest::needForPerk(int perk, int saveVersion)
{
    // A perk of 25 gives 20 * 0.75 = 15 levels, or 7 (7.5 cut) on an old save; a perk of 100 gives
    // 0, raised to 1.
    const float base = saveVersion > kOldSaveLastVersion ? static_cast<float>(kBaseNeed) : static_cast<float>(kOldSaveBase);
    const float share = static_cast<float>(perk) / -100.0f;
    const float need = base * (share + 1.0f);
    return std::max(static_cast<int>(need), 1);
}

bool ItemLevelChest::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    // updateNeed leaves the value alone without a perk, so it has to start from the base.
    levelNeeded = kBaseNeed;
    return true;
}

const ChestWidget::Rules& ItemLevelChest::rules() const
{
    static const Rules kRules{
        stringTableEntry(kLevelChestNameEntry),
        "ItemStarChestIcon",
        "les_checked/les_simplifying/chest_blue.skel",
        "les_checked/les_simplifying/chest_blue.atlas",
        kCountKey,
        "level_chest_guide",
        "refresh_level_chest",
        33,
        0,
        false,
        false,
    };
    return kRules;
}

int ItemLevelChest::perk() const
{
    return ItemInventory::itemCount(kItemPerkLevelChest);
}

int ItemLevelChest::updateNeed(int perk)
{
    if (perk > 0) {
        levelNeeded = needForPerk(perk, getSavedInt(kSaveVersionKey, 1));
    }
    levelNeeded = std::max(levelNeeded, 1);
    return levelNeeded;
}

void ItemLevelChest::lowerCount(bool beforePopup)
{
    if (beforePopup) {
        // Levels beyond the need are kept: 20 against a need of 15 leaves 5.
        setCount(levelCount() - levelNeeded);
    }
}
