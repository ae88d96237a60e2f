// libFuzzer target: the saved merge event as an old version, a tool or a damaged store could leave
// it. The input fills the event's keys, then every reader of the event runs on them: the board, its
// bubble copies, the storage, the collection, the build stages, the orders, the chests and the
// clocks of the season and the shop's discount. Nothing may crash or overflow, and what each
// reader reports stays in its range.
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/UserDefault.h"
#include "level_data/LevelData.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeCollection.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeOrders.h"
#include "merge/LayerMergeStorage.h"
#include "merge/LayerMergeStore.h"
#include "merge/MergeBoard.h"
#include "merge/MergeBoardItem.h"
#include "merge/MergeBoardModel.h"
#include "merge/NodeMergeChest.h"

namespace {

struct Key {
    const char* name;
    char type; // 's' string, 'i' integer, 'd' double
};
const Key kKeys[] = {
    {"merge_plate", 's'},          {"merge_bubbles", 's'},         {"merge_storage", 's'},
    {"merge_storage_count", 'i'},  {"merge_item_unlock", 's'},     {"merge_item_claim", 's'},
    {"merge_build_index", 'i'},    {"merge_build_finished0", 's'}, {"merge_build_finished4", 's'},
    {"merge_order_datas", 's'},    {"merge_order_end", 'i'},       {"merge_chest_count0", 'i'},
    {"merge_chest_count2", 'i'},   {"merge_ticket", 'i'},          {"merge_endtime", 'd'},
    {"merge_store_disconut", 'i'}, {"merge_build_all", 'i'},
};
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

// One value: a key byte, then the text up to the next zero byte (numbers are read from it).
std::size_t setOne(const std::uint8_t* data, std::size_t size, engine::UserDefault& settings)
{
    const Key& key = kKeys[data[0] % kKeyCount];
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string text = rest.substr(0, std::min(rest.find('\0'), rest.size()));
    switch (key.type) {
    case 'i':
        settings.setIntegerForKey(key.name, static_cast<int>(std::strtol(text.c_str(), nullptr, 10)));
        break;
    case 'd':
        settings.setDoubleForKey(key.name, std::strtod(text.c_str(), nullptr));
        break;
    default:
        settings.setStringForKey(key.name, text);
        break;
    }
    return 1 + text.size() + 1;
}

void clearStatics()
{
    MergeBoard::ownedItems.clear();
    MergeBoardItem::bubblesEndTime.clear();
    LayerMergeStorage::types.clear();
    LayerMergeStorage::levels.clear();
    LayerMergeCollection::unlocks.clear();
    LayerMergeCollection::claims.clear();
    LayerMergeBuild::finished.clear();
    LayerMergeOrders::datas.clear();
}

bool realOrNothing(int type, int level)
{
    return (type == 0 && level == 0) || MergeItemModel::isValid(type, level);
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
    LevelData::setCurrentLevel(40);
    for (std::size_t at = 0; at < size;) {
        at += setOne(data + at, size - at, settings);
    }
    clearStatics();

    // The board reads as real items or empty cells, and what it writes reads back the same.
    MergeBoardModel board;
    board.loadText(settings.getStringForKey("merge_plate", ""));
    for (int row = 0; row < MergeBoardModel::kRows; ++row) {
        for (int column = 0; column < MergeBoardModel::kColumns; ++column) {
            const MergeItem item = board.at(column, row).item;
            require(realOrNothing(item.type, item.level));
            require(item.isEmpty() || MergeBoardModel::isUsableCell(column, row));
        }
    }
    MergeBoardModel again;
    require(again.loadText(board.savedText()));
    require(again.savedText() == board.savedText());
    (void)board.mergeHints();
    (void)board.spawnRandomItems(6, 9, LayerMergeBuild::typesInPlay());

    MergeBoardItem::loadBubbles();
    for (const MergeBoardItem::BubbleEntry& entry : MergeBoardItem::bubblesEndTime) {
        require(MergeBoardModel::inGrid(entry.column, entry.row));
        const int left = MergeBoardItem::bubbleSecondsLeft(entry.column, entry.row);
        require(left >= 0 && left <= MergeBoardItem::kBubbleSeconds);
    }
    MergeBoardItem::dropExpiredBubbles();

    const int slots = LayerMergeStorage::slotCount();
    require(slots >= LayerMergeStorage::kFirstSlots && slots <= LayerMergeStorage::kMostSlots);
    require(LayerMergeStorage::slotPrice(slots) >= 0);
    (void)LayerMergeStorage::hasFreeSlot();
    (void)LayerMergeStorage::addItem(kMergeFood, 2);
    (void)LayerMergeStorage::removeItem(kMergeFood, 2);
    LayerMergeStorage::appendOwnedItems();
    for (const MergeItemCount& owned : MergeBoard::ownedItems) {
        require(realOrNothing(owned.type, owned.level));
    }

    require(LayerMergeCollection::countClaimableRewards() >= 0);
    (void)LayerMergeCollection::contentHeight();

    for (int stage = -1; stage <= LayerMergeBuild::kStageCount; ++stage) {
        LayerMergeBuild::loadFinished(stage);
        require(LayerMergeBuild::finished.size() == LayerMergeBuild::kSlotsPerStage);
        const int delivered = LayerMergeBuild::deliveredCount(stage);
        require(delivered >= 0 && delivered <= LayerMergeBuild::kSlotsPerStage);
    }
    const int chains = LayerMergeBuild::typesInPlay();
    require(chains >= 8 && chains <= 14);
    for (int type = 0; type < MergeItemModel::kTypeCount; ++type) {
        (void)LayerMergeBuild::isDeliverable(type, 5);
    }

    LayerMergeOrders::loadOrders();
    require(LayerMergeOrders::datas.size() <= static_cast<std::size_t>(LayerMergeOrders::kRows));
    (void)LayerMergeOrders::recountHeldItems();

    for (int kind = -1; kind <= NodeMergeChest::kKinds; ++kind) {
        require(NodeMergeChest::chestCount(kind) >= 0);
    }
    require(NodeMergeChest::tickets() >= 0);
    const int season = LayerMergeEvent::seasonSecondsLeft();
    require(season == -1 || (season >= 1 && season <= LayerMergeEvent::kSeasonSeconds));
    (void)LayerMergeEvent::shouldShow();
    const int discount = LayerMergeStore::discountSecondsLeft();
    require(discount >= 0 && discount <= LayerMergeStore::kDiscountSeconds);
    clearStatics();
    return 0;
}
