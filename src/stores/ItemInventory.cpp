/*
 * Sends each item kind to the place where it is counted. Coins, several dice kinds, jackpot drops
 * and unlimited lives go to their own stores, most others to a saved count per kind, and timed
 * kinds to a saved end time. Because an end time is stored and not a remainder, isUnlimited and
 * unlimitedSecondsLeft only compare it with the game clock. itemCount and addItem route
 * separately, so a kind given a new store has to be handled in both. Prices and unlocks are looked
 * up in tables against the current level.
 */
#include "stores/ItemInventory.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/GameClock.h"
#include "common/SavedSettings.h"
#include "engine/input/NotificationCenter.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerMonopoly.h"
#include "events/wheels/GameJackpot.h"
#include "level_data/LevelData.h"
#include "stores/ItemCoins.h"
#include "stores/LayerLives.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kCountKeyPrefix = "booster_count";
constexpr const char* kTimedKeyPrefix = "unlimitied_booster_end_time";
// A new save owns three of every booster; perks start at none.
constexpr int kDefaultCount = 3;
constexpr int kDefaultPerk = 0;
constexpr int kSecondsPerMinute = 60;
// The level that introduces a booster lets it be used for free: it counts as unlimited for the
// next hour whatever its timed key holds.
constexpr int kFreeLevelSeconds = 3600;
// The pre-level boosters 3..6 have timed twins 7..10.
constexpr int kTimedTwinOffset = 4;

std::string countKey(GameItem kind)
{
    return kCountKeyPrefix + std::to_string(static_cast<int>(kind));
}

std::string timedKey(GameItem kind)
{
    return kTimedKeyPrefix + std::to_string(static_cast<int>(kind));
}

bool isPerk(GameItem kind)
{
    return kind >= kItemPerkCoins && kind <= kItemPerkAll;
}

// Unlimited lives run on time too but are left out, because LayerLives keeps their time.
bool isTimedKind(GameItem kind)
{
    return (kind >= kItemLightningTimed && kind <= kItemBoardBoostersTimed) || kind == kItemDoubleCoins;
}

bool isPreLevelBooster(GameItem kind)
{
    return kind >= kItemLightning && kind <= kItemBoardBoosters;
}

void post(const char* name)
{
    engine::NotificationCenter::getInstance()->postNotification(name);
}

// --- prices -------------------------------------------------------------------------------------

// First levels of the price bands: below 14, 14..65, 66..104, 105..199, 200..624, 625..998,
// 999..1499, from 1500.
constexpr int kPriceBandStarts[] = {14, 66, 105, 200, 625, 999, 1500};
// One more than the number of starts, since levels below the first start form band 0. A new start
// needs this raised and a new price in each row.
constexpr int kPriceBands = 8;

struct BoosterPrices {
    GameItem kind;
    int byBand[kPriceBands];
};

// A kind without a row, such as kItemExtraMoves, gets 0 from boosterPrice.
constexpr BoosterPrices kBoosterPrices[] = {
    {kItemLevelBooster, {1500, 3000, 4500, 6000, 6000, 6000, 6000, 12000}},
    {kItemBlueBall, {2000, 3500, 5000, 7000, 7000, 7000, 7000, 13000}},
    {kItemBarBooster5, {2000, 3500, 5000, 7000, 7000, 7000, 7000, 13000}},
    {kItemBarBooster3, {2500, 5000, 8000, 10000, 10000, 10000, 10000, 20000}},
    {kItemBarBooster4, {7000, 7000, 7000, 7000, 7000, 7000, 7000, 7000}},
    {kItemLightning, {500, 500, 800, 1000, 1500, 2000, 2500, 2500}},
    {kItemExtraShots, {800, 800, 1200, 1500, 2000, 3000, 3500, 3500}},
    {kItemGlowworms, {1000, 1000, 1500, 2500, 2500, 3000, 4000, 4000}},
    {kItemBoardBoosters, {1000, 1000, 1500, 2500, 2500, 3000, 4000, 4000}},
};

int priceBand(int level)
{
    // upper_bound counts the starts that are at or below the level, so a band begins on its start
    // level itself: level 13 gives 0, level 14 gives 1 and level 1500 gives 7.
    const auto* end = std::upper_bound(std::begin(kPriceBandStarts), std::end(kPriceBandStarts), level);
    return static_cast<int>(end - std::begin(kPriceBandStarts));
}

// --- unlock levels ------------------------------------------------------------------------------

struct UnlockLevel {
    GameItem kind;
    int level;
};

constexpr UnlockLevel kUnlockLevels[] = {
    {kItemLevelBooster, 13}, {kItemExtraMoves, 15}, {kItemBlueBall, 21},    {kItemLightning, 11},
    {kItemExtraShots, 12},   {kItemGlowworms, 15},  {kItemBoardBoosters, 18}, {kItemBarBooster3, 23},
    {kItemBarBooster4, 5},   {kItemBarBooster5, 16},
};

// The boosters that are free on the level that introduces them.
constexpr GameItem kFreeOnUnlockLevel[] = {kItemLevelBooster, kItemBlueBall, kItemBarBooster3, kItemBarBooster5};

int timedEnd(GameItem kind)
{
    // A key never saved reads as 0, an end long past, so the kind is not running.
    return getSavedInt(timedKey(kind).c_str(), 0);
}

GameItem timedKindFor(GameItem kind)
{
    // Kind 3 reads the time of kind 7. Other kinds use a timed key of their own number, which is
    // how booster bar kinds can be unlimited as well.
    return isPreLevelBooster(kind) ? static_cast<GameItem>(kind + kTimedTwinOffset) : kind;
}

} // namespace

int ItemInventory::itemCount(GameItem kind)
{
    switch (kind) {
    case kItemCoins:
        return ItemCoins::coins();
    case kItemMonopolyDice:
        return LayerMonopoly::diceCount();
    // These kinds are paid into their event's own store, so that is where they are counted.
    case kItemDreamDice:
        return LayerDreamDash::getDiceCount();
    case kItemJackpotDrops:
        return GameJackpot::freeDrops();
    case kItemAsiaDice:
        return LayerAsiaJourney::dice();
    default:
        break;
    }
    // The default applies until the first save: adding 1 to a booster never saved before stores 4,
    // and adding 1 to a perk stores 1.
    const int stored = getSavedInt(countKey(kind).c_str(), isPerk(kind) ? kDefaultPerk : kDefaultCount);
    // Nothing stores a negative count; a strange saved one reads as none.
    return std::max(stored, 0);
}

void ItemInventory::addItem(GameItem kind, int amount)
{
    // For timed kinds the amount is in minutes, so 15 becomes 900 seconds. This test comes first
    // so that such a kind never reaches the saved counts below.
    if (isTimedKind(kind)) {
        addUnlimitedSeconds(kind, saturatingMultiply(amount, kSecondsPerMinute));
        return;
    }
    switch (kind) {
    case kItemCoins:
        ItemCoins::addCoins(amount);
        return;
    case kItemUnlimitedLives:
        LayerLives::addUnlimitedLivesTime(saturatingMultiply(amount, kSecondsPerMinute));
        return;
    case kItemMonopolyDice:
        LayerMonopoly::addDice(amount);
        return;
    case kItemDreamDice:
        LayerDreamDash::addDice(amount);
        return;
    case kItemJackpotDrops:
        GameJackpot::addFreeDrops(amount);
        return;
    case kItemAsiaDice:
        LayerAsiaJourney::addDice(amount);
        return;
    case kItemDreamStars:
        // The dream dash board pays its stars into its own key.
        return;
    case kItemPerkAll:
        // The combined perk has no count of its own here: an amount of 10 adds 10 to each of the
        // four perks, and each of these calls posts its own notices.
        for (GameItem perk : {kItemPerkCoins, kItemPerkLives, kItemPerkLevelChest, kItemPerkStarChest}) {
            addItem(perk, amount);
        }
        return;
    default:
        break;
    }
    // Taking 5 from a count of 3 stores 0 and reports nothing, so callers that need the full
    // amount must check itemCount first.
    const int count = std::max(saturatingAdd(itemCount(kind), amount), 0);
    setSavedInt(countKey(kind).c_str(), count);
    // The level chest perk posts its own notice and then the general one, while the star chest
    // perk posts only its own.
    if (kind == kItemPerkLevelChest) {
        post("refresh_level_chest");
    } else if (kind == kItemPerkStarChest) {
        post("refresh_star_chest");
        return;
    }
    post("booster_count_change");
}

void ItemInventory::addReward(GameItem kind, int amount)
{
    // This chain takes fewer kinds than addItem. A kind that no branch names, such as a ticket or
    // a perk, adds nothing.
    if ((kind >= kItemLevelBooster && kind <= kItemBoardBoosters) || kind == kItemLivesRefill) {
        addItem(kind, amount);
    } else if (isTimedKind(kind)) {
        addUnlimitedSeconds(kind, saturatingMultiply(amount, kSecondsPerMinute));
    } else if (kind == kItemCoins) {
        ItemCoins::addCoins(amount);
    } else if (kind == kItemMonopolyDice) {
        LayerMonopoly::addDice(amount);
    } else if (kind == kItemUnlimitedLives) {
        // Unlimited lives live in the lives store; a timed key of kind 16 would be read by nobody.
        LayerLives::addUnlimitedLivesTime(amount);
    }
}

void ItemInventory::addUnlimitedSeconds(GameItem kind, int seconds)
{
    const int end = timedEnd(kind);
    const int now = gameClockSeconds();
    // Time still running is extended, and a finished run starts again from now. With now at 1000
    // and 300 seconds added, an end of 1600 becomes 1900 and an end of 400 becomes 1300.
    setSavedInt(timedKey(kind).c_str(), saturatingAdd(now < end ? end : now, seconds));
}

bool ItemInventory::isUnlimited(GameItem kind)
{
    const GameItem timed = timedKindFor(kind);
    const int now = gameClockSeconds();
    std::int64_t end = timedEnd(timed);
    const bool freeKind = std::find(std::begin(kFreeOnUnlockLevel), std::end(kFreeOnUnlockLevel), timed) !=
                          std::end(kFreeOnUnlockLevel);
    // The free end is worked out on each call and never saved, so the booster stays unlimited for
    // as long as its unlock level is the current one. unlimitedSecondsLeft does not include it.
    // The sum is 64-bit so that it cannot overflow near the top of the int range.
    if (freeKind && LevelData::currentLevel() == unlockLevel(timed)) {
        end = static_cast<std::int64_t>(now) + kFreeLevelSeconds;
    }
    return end > now;
}

int ItemInventory::unlimitedSecondsLeft(GameItem kind)
{
    // Widened before subtracting, since the difference of two ints may not fit in an int. A
    // finished or never started run gives 0, not a negative time.
    const std::int64_t left = static_cast<std::int64_t>(timedEnd(timedKindFor(kind))) - gameClockSeconds();
    return left > 0 ? clampToInt(left) : 0;
}

int ItemInventory::boosterPrice(GameItem kind)
{
    for (const BoosterPrices& prices : kBoosterPrices) {
        if (prices.kind == kind) {
            // At level 120 three starts have been reached, so kItemLightning costs its fourth
            // price, 1000.
            return prices.byBand[priceBand(LevelData::currentLevel())];
        }
    }
    return 0;
}

int ItemInventory::unlockLevel(GameItem kind)
{
    for (const UnlockLevel& unlock : kUnlockLevels) {
        if (unlock.kind == kind) {
            return unlock.level;
        }
    }
    return 0;
}

bool ItemInventory::isUnlocked(GameItem kind)
{
    const int level = unlockLevel(kind);
    // Level 0 stands for a kind missing from kUnlockLevels, and such a kind stays locked at every
    // level instead of being open from the start.
    return level > 0 && LevelData::currentLevel() >= level;
}
