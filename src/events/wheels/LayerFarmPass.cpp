/*
 * Works out how far the player is in the current season and what is left to claim, from the
 * current level and a few integers in the settings store. The season index, the claimed counts and
 * the reset flag have fixed keys; VIP ownership has one key per season. Progress itself is never
 * stored but derived from the level and the season index, so raising the index changes the tier
 * count and VIP state at once.
 */
#include "events/wheels/LayerFarmPass.h"

#include <algorithm>
#include <string>

#include "common/SavedSettings.h"
#include "level_data/LevelData.h"

namespace {

// These keys are the saved format. Renaming one makes its getter fall back to the default, so
// tiers already claimed would count as unclaimed.
constexpr const char* kSeasonKey = "flower_show_index";
constexpr const char* kClaimedKey = "flower_collect_index";
constexpr const char* kVipClaimedKey = "flower_vcollect_index";
constexpr const char* kVipKeyPrefix = "flower_vip";
constexpr const char* kResetKey = "flower_reset";

std::string vipKey(int season)
{
    return kVipKeyPrefix + std::to_string(season);
}

// Levels won in the current season: the next level to play less the levels before it.
int seasonLevels()
{
    // Level 250 in season index 1 gives 250 - 200 - 1 = 49 levels won.
    return LevelData::currentLevel() - LayerFarmPass::kLevelsPerSeason * LayerFarmPass::seasonIndex() - 1;
}

// The tiers the tables are read for: no further than the last.
int tableTiers()
{
    return std::clamp(LayerFarmPass::tiersCompleted(), 0, LayerFarmPass::kTiers);
}

} // namespace

// Indexed by tier from 0. Kind 0 is a real item, so gaps must be tested against -1, not against
// zero.
const int LayerFarmPass::noramlRewards[kTiers] = {3, -1, 4, -1, 6, -1, 5, -1, 3, -1, 4, -1, 5, -1, 6, -1, 3, 6, 1, 0};
const int LayerFarmPass::vipRewards[kTiers] = {3, 5, 4, 4, 6, 0, 5, 2, 3, 3, 4, 1, 5, 4, 6, 5, 3, 6, 1, 0};

bool LayerFarmPass::shouldShow()
{
    return LevelData::currentLevel() > kFirstLevelAfter;
}

int LayerFarmPass::seasonIndex()
{
    return getSavedInt(kSeasonKey, 0);
}

void LayerFarmPass::setSeasonIndex(int season)
{
    setSavedInt(kSeasonKey, season);
}

int LayerFarmPass::claimedTiers()
{
    return getSavedInt(kClaimedKey, 0);
}

void LayerFarmPass::setClaimedTiers(int tiers)
{
    setSavedInt(kClaimedKey, tiers);
}

int LayerFarmPass::vipClaimedTiers()
{
    return getSavedInt(kVipClaimedKey, -1);
}

void LayerFarmPass::setVipClaimedTiers(int tiers)
{
    setSavedInt(kVipClaimedKey, tiers);
}

bool LayerFarmPass::isResetPending()
{
    return getSavedInt(kResetKey, 0) == 1;
}

void LayerFarmPass::setResetPending(bool pending)
{
    setSavedInt(kResetKey, pending ? 1 : 0);
}

int LayerFarmPass::tiersCompleted()
{
    return seasonLevels() / kLevelsPerTier;
}

bool LayerFarmPass::isVip()
{
    return getSavedInt(vipKey(seasonIndex()).c_str(), 0) == 1;
}

void LayerFarmPass::setVip()
{
    setSavedInt(vipKey(seasonIndex()).c_str(), 1);
}

bool LayerFarmPass::checkShowSeasonEnd()
{
    // With season index 0 this turns true at level 201 and stays true until the index is raised.
    return kLevelsPerSeason * seasonIndex() + kLevelsPerSeason < LevelData::currentLevel();
}

bool LayerFarmPass::hasUnclaimedReward(bool anyVip)
{
    const int t = tableTiers();
    bool normalPending = false;
    for (int i = std::max(claimedTiers(), 0); i < t; ++i) {
        normalPending = normalPending || noramlRewards[i] != -1;
    }
    // Compares counts only, without reading the VIP table, which has an item at every tier.
    const bool vipPending = vipClaimedTiers() < tiersCompleted();
    return normalPending || (vipPending && (anyVip || isVip()));
}

int LayerFarmPass::claimableCount()
{
    if (seasonLevels() < kLevelsPerTier) {
        return 0;
    }
    const int t = tableTiers();
    int count = 0;
    for (int i = std::max(claimedTiers(), 0); i < t; ++i) {
        count += noramlRewards[i] != -1 ? 1 : 0;
    }
    if (isVip()) {
        for (int i = std::max(vipClaimedTiers(), 0); i < t; ++i) {
            count += vipRewards[i] != -1 ? 1 : 0;
        }
    }
    return count;
}

// Level 47 gives 6, level 41 gives 10 and level 201 gives 0.
int LayerFarmPass::tierLevels()
{
    const int level = LevelData::currentLevel();
    const int won = (level - 1) % kLevelsPerTier;
    if (won != 0) {
        return won;
    }
    // The first level of a season has won nothing yet; any other tier's first level follows a
    // full tier.
    return level % kLevelsPerSeason == 1 ? 0 : kLevelsPerTier;
}
