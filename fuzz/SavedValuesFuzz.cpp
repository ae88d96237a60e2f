// libFuzzer target: odd saved values read back by every store. The input fills the keys the stores
// own with values of any type (what an old version, a tool or a damaged store could leave), then
// every store reads them, a level's rewards and purchases run on them, and the scheduler starts
// what it starts; nothing may crash or overflow, and what a store reports stays in its range.
#include <cstring>

#include "FuzzSupport.h"
#include "engine/platform/UserDefault.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerMonopoly.h"
#include "level_data/LevelData.h"
#include "stores/EventScheduler.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/ItemLevelChest.h"
#include "stores/ItemLevelQuest.h"
#include "stores/ItemStarChest.h"
#include "stores/ItemVillaButton.h"
#include "stores/LayerLives.h"
#include "stores/PendingRewards.h"

namespace {

const char* const kKeys[] = {
    "goldCount", "livesNum", "lose_lives_time", "unlimitied_live_end_time", "activities_valid",
    "quest_end_time", "quest_type", "quest_finish_count", "quest_current_count", "quest_next_finish_count",
    "quest_reward_item", "quest_reward_item_count", "star_chest_star", "level_chest_level", "versions",
    "booster_count3", "booster_count33", "booster_count36", "unlimitied_booster_end_time7",
    "unlimitied_booster_end_time18", "levelId", "a_test_bubble", "pending_rewards", "villaCollectTimes_0",
    "villaRewardOwed_0", "furnitureIndex_0", "top_star_num", "asiajourney_config", "asiajourney_endtime",
    "jigsaw_config", "treasure_express_config", "monopoly_dice_count", "dice_count", "dropFreeCount",
    "magical_sale_config", "flower_sale_config", "tournament_endtime", "wish_wheel_endtime", "monopoly_endTime",
    "jackpot_endTime", "europe_index", "no_ad", "monopoly_ticket", "monopoly_user_pos", "monopoly_cash_count",
    "monopoly_finish_count", "monopoly_extra_coin",
};
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

// One value for a key from the input: a type byte, a key byte, then the value's bytes.
std::size_t setOne(const std::uint8_t* data, std::size_t size, engine::UserDefault& settings)
{
    if (size < 2) {
        return size;
    }
    const char* key = kKeys[data[1] % kKeyCount];
    const std::uint8_t type = data[0] % 5;
    data += 2;
    size -= 2;
    std::size_t used = 2;
    switch (type) {
    case 0: {
        std::int32_t value = 0;
        const std::size_t n = std::min(size, sizeof value);
        std::memcpy(&value, data, n);
        settings.setIntegerForKey(key, value);
        return used + n;
    }
    case 1: {
        double value = 0.0;
        const std::size_t n = std::min(size, sizeof value);
        std::memcpy(&value, data, n);
        settings.setDoubleForKey(key, value);
        return used + n;
    }
    case 2:
        settings.setBoolForKey(key, size > 0 && data[0] % 2 == 1);
        return used + (size > 0 ? 1 : 0);
    case 3: {
        // A string up to the next zero byte.
        const std::size_t n = std::min<std::size_t>(std::strlen(std::string(reinterpret_cast<const char*>(data), size).c_str()), 64);
        settings.setStringForKey(key, std::string(reinterpret_cast<const char*>(data), n));
        return used + n + 1;
    }
    default:
        settings.deleteValueForKey(key);
        return used;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fuzz_support;
    quietLog();
    static const bool opened = [] {
        engine::UserDefault::openAt(scratchFolder() + "settings.db");
        return true;
    }();
    (void)opened;
    engine::UserDefault& settings = *engine::UserDefault::getInstance();
    settings.clear();
    for (std::size_t at = 0; at < size;) {
        at += setOne(data + at, size - at, settings);
    }
    EventScheduler::actives.clear();

    require(LevelData::currentLevel() >= 1 && LevelData::currentLevel() <= 3000);
    (void)LevelData::chooseLevelSource();
    (void)LevelData::fillContinuePrices(static_cast<int>(size % 5) - 1);
    require(ItemCoins::coins() >= 0);
    require(LayerLives::livesCount() >= 0);
    (void)LayerLives::regenerateLives();
    (void)LayerLives::unlimitedSecondsLeft();
    for (int kind = -1; kind <= 44; ++kind) {
        (void)ItemInventory::itemCount(static_cast<GameItem>(kind));
        (void)ItemInventory::isUnlimited(static_cast<GameItem>(kind));
        (void)ItemInventory::unlimitedSecondsLeft(static_cast<GameItem>(kind));
        (void)ItemInventory::boosterPrice(static_cast<GameItem>(kind));
    }
    const int stars = ItemStarChest::starCount();
    require(stars >= 0 && stars <= ItemStarChest::kBaseNeed);
    const int levels = ItemLevelChest::levelCount();
    require(levels >= 0 && levels <= ItemLevelChest::kBaseNeed);
    (void)ItemLevelQuest::isQuestOpen();
    (void)ItemLevelQuest::questColor();
    (void)ItemLevelQuest::nextFinishCount(false);
    (void)ItemLevelQuest::addProgress(ItemLevelQuest::questColor(), 3);
    (void)ItemVillaButton::stageTarget(0, settings.getIntegerForKey("villaCollectTimes_0"));
    for (const PendingRewards::Entry& entry : PendingRewards::entries()) {
        (void)entry;
    }
    PendingRewards::payAll();
    require(PendingRewards::entries().empty());
    // The dice events' boards read their counts in range, and their exchanges stay there.
    require(LayerMonopoly::position() >= 0 && LayerMonopoly::position() < LayerMonopoly::kCells);
    require(LayerMonopoly::finishedBuildings() >= 0 && LayerMonopoly::finishedBuildings() <= LayerMonopoly::kBuildings);
    require(LayerMonopoly::cash() >= 0 && LayerMonopoly::extraCoins() >= 0 && LayerMonopoly::readyDice() >= 0);
    LayerMonopoly::exchangeTickets();
    require(LayerMonopoly::diceCount() >= 0 && LayerMonopoly::ticket() < LayerMonopoly::kTicketsPerSet);
    LayerJigsawEvent::configs.clear();
    require(LayerJigsawEvent::lastFace() >= 0 && LayerJigsawEvent::lastFace() < LayerJigsawEvent::kFaces);
    require(LayerJigsawEvent::countPieces() >= 0 && LayerJigsawEvent::countPieces() <= LayerJigsawEvent::kPieces);
    LayerJigsawEvent::convertTickets();
    require(LayerJigsawEvent::dice() >= 0 && LayerJigsawEvent::ticket() < LayerJigsawEvent::kTicketsPerSet);
    // A won level's additions, on whatever was saved.
    ItemCoins::addCoins(1000);
    ItemStarChest::addStars(3);
    ItemLevelChest::addLevels(1);
    ItemInventory::addItem(kItemLightningTimed, 30);
    EventScheduler::init();
    require(EventScheduler::actives.size() <= EventScheduler::kMaxActive + 1);
    return 0;
}
