/*
 * Keeps the two bit lists of the collection in memory and in the saved game, and works out rewards
 * from them. The queries and setters turn type and level into a bit, check its range, load the
 * list on first use and then index it. A list shorter than kBitCount counts as not loaded, so
 * clearing a list is enough to have it read again. The setters save the whole list at once, and
 * countClaimableRewards() combines both lists with the reward rule.
 */
#include "merge/LayerMergeCollection.h"

#include <algorithm>

#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "merge/LayerMergeBuild.h"
#include "merge/MergeItemModel.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kUnlockKey = "merge_item_unlock";
constexpr const char* kClaimKey = "merge_item_claim";
constexpr const char* kChangedNotice = "merge_chest_count_change";
constexpr int kFirstCoinTableLevel = 5;
constexpr int kLastCoinTableLevel = 16;
constexpr int kOtherRewardCoins = 500;
constexpr std::array<int, 5> kContentHeights = {3699, 4694, 5687, 6806, 6806};

// Replaces the list by the saved one: a piece equal to 1 sets its bit, another number leaves it
// clear. Text with more than 272 pieces keeps the surplus bits, and saveBits() writes them back.
void loadBits(std::vector<bool>& bits, const char* key)
{
    bits.clear();
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(key, "");
    if (!text.empty()) {
        for (int value : parseIntList(text)) {
            bits.push_back(value == 1);
        }
    }
    // Padding makes bits 0 to 271 valid to index and marks the list as loaded for ensureLoaded().
    if (bits.size() < static_cast<std::size_t>(LayerMergeCollection::kBitCount)) {
        bits.resize(LayerMergeCollection::kBitCount, false);
    }
}

void saveBits(const std::vector<bool>& bits, const char* key)
{
    std::string text;
    // One digit and one separator per bit: 272 bits need 272 digits and 271 stars, 543 characters
    // of the 544 reserved.
    text.reserve(bits.size() * 2);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (i > 0) {
            text += '*';
        }
        text += bits[i] ? '1' : '0';
    }
    engine::UserDefault::getInstance()->setStringForKey(key, text);
}

void ensureLoaded(std::vector<bool>& bits, const char* key)
{
    if (bits.size() < static_cast<std::size_t>(LayerMergeCollection::kBitCount)) {
        loadBits(bits, key);
    }
}

// Only the combined bit is checked, not type and level apart. Type 15 with level 16 gives 17 * 15
// + 16 = 271, the last valid bit.
bool bitInRange(int bit)
{
    return bit >= 0 && bit < LayerMergeCollection::kBitCount;
}

} // namespace

std::vector<bool> LayerMergeCollection::unlocks;
std::vector<bool> LayerMergeCollection::claims;
const std::array<int, 12> LayerMergeCollection::rewardAmounts = {
    1, 1800, 2500, 5000, 8000, 12000, 22000, 45000, 80000, 150000, 280000, 600000,
};

bool LayerMergeCollection::isDiscovered(int type, int level)
{
    const int bit = bitOf(type, level);
    // The check must come before indexing, because operator[] of the vector does none itself.
    if (!bitInRange(bit)) {
        return false;
    }
    ensureLoaded(unlocks, kUnlockKey);
    return unlocks[static_cast<std::size_t>(bit)];
}

bool LayerMergeCollection::isClaimed(int type, int level)
{
    const int bit = bitOf(type, level);
    if (!bitInRange(bit)) {
        return false;
    }
    ensureLoaded(claims, kClaimKey);
    return claims[static_cast<std::size_t>(bit)];
}

void LayerMergeCollection::setDiscovered(int type, int level, bool on)
{
    const int bit = bitOf(type, level);
    if (!bitInRange(bit)) {
        return;
    }
    ensureLoaded(unlocks, kUnlockKey);
    if (unlocks[static_cast<std::size_t>(bit)] == on) {
        return;
    }
    unlocks[static_cast<std::size_t>(bit)] = on;
    // Bit and save are both done before the notice, so a listener that counts rewards at once sees
    // the new state.
    saveBits(unlocks, kUnlockKey);
    engine::NotificationCenter::getInstance()->postNotification(kChangedNotice);
}

// Unlike setDiscovered(), this saves even when the bit already stood and posts no notice.
void LayerMergeCollection::setClaimed(int type, int level, bool on)
{
    const int bit = bitOf(type, level);
    if (!bitInRange(bit)) {
        return;
    }
    ensureLoaded(claims, kClaimKey);
    claims[static_cast<std::size_t>(bit)] = on;
    saveBits(claims, kClaimKey);
}

void LayerMergeCollection::loadDiscoveries()
{
    loadBits(unlocks, kUnlockKey);
}

void LayerMergeCollection::loadClaims()
{
    loadBits(claims, kClaimKey);
}

// Writes the list as it stands, without loading it first, so it must be loaded before this is
// called.
void LayerMergeCollection::saveDiscoveries()
{
    saveBits(unlocks, kUnlockKey);
}

void LayerMergeCollection::saveClaims()
{
    saveBits(claims, kClaimKey);
}

bool LayerMergeCollection::hasReward(int levelIndex)
{
    return levelIndex == 2 || (levelIndex >= 4 && levelIndex <= 16);
}

// Level 6 reads entry 6 - 5 = 1, 1800 coins, and level 16 reads entry 11, 600000. Levels outside
// the table, such as 3 and 17, get 500.
int LayerMergeCollection::rewardCoins(int level)
{
    if (level >= kFirstCoinTableLevel && level <= kLastCoinTableLevel) {
        return rewardAmounts[static_cast<std::size_t>(level - kFirstCoinTableLevel)];
    }
    return kOtherRewardCoins;
}

int LayerMergeCollection::countClaimableRewards()
{
    int count = 0;
    for (int type = 1; type < MergeItemModel::kTypeCount; ++type) {
        for (int level = 1; level <= MergeItemModel::maxLevel(type); ++level) {
            // hasReward() takes a 0-based index while the bits use the level itself: level 5 asks
            // for index 4.
            if (hasReward(level - 1) && isDiscovered(type, level) && !isClaimed(type, level)) {
                ++count;
            }
        }
    }
    return count;
}

int LayerMergeCollection::contentHeight()
{
    const int stage = LayerMergeBuild::index();
    if (stage < 0) {
        return kContentHeights[0];
    }
    // Stages past the table use its last entry: stage 7 becomes 4, a height of 6806. Negative
    // stages were handled above, since the cast would turn them into a huge index.
    return kContentHeights[static_cast<std::size_t>(std::min<int>(stage, kContentHeights.size() - 1))];
}

// The lists in memory must go too: at full length they would still count as loaded, and the next
// setter would save the old bits back.
void LayerMergeCollection::reset()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kClaimKey, "");
    store->setStringForKey(kUnlockKey, "");
    unlocks.clear();
    claims.clear();
}
