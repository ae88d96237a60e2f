/*
 * Keeps the storage slots in two parallel lists, types and levels, and moves them to and from the
 * settings store as one flat list of numbers. addItem, removeItem and clearSlot each load, change
 * at most one slot and save, so a change made only in the lists is lost at the next load. The
 * owned count has its own key, and loadContents pads the lists up to it, which lets the slot loops
 * index without a size check. Saved pairs beyond that count are kept and written back but not
 * searched.
 */
#include "merge/LayerMergeStorage.h"

#include <algorithm>

#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "merge/MergeBoard.h"
#include "merge/MergeBuildButton.h"
#include "merge/MergeItemModel.h"
#include "stores/SavedIntList.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kCountKey = "merge_storage_count";
constexpr const char* kContentsKey = "merge_storage";
constexpr const char* kCountChangedNotice = "merge_storage_count_changed";
// Beyond slot 17 the prices of slots 11..17 come round again, ten times as much each round.
constexpr int kRepeatFrom = 18;
constexpr int kRepeatFirstCost = 11;
constexpr int kRepeatLength = 7;
constexpr int kRepeatFactorStep = 10;

// A slot holds a real item or nothing: a strange saved pair is an empty slot where it is used,
// and is written back as it was read until the slot changes.
bool slotHolds(std::size_t slot, int type, int level)
{
    return slot < LayerMergeStorage::types.size() && LayerMergeStorage::types[slot] == type &&
           LayerMergeStorage::levels[slot] == level;
}

bool slotIsFree(std::size_t slot)
{
    // Needs a slot inside the lists, which loadContents guarantees for owned slots. Going by
    // validity instead of type 0 lets addItem overwrite a strange pair.
    return !MergeItemModel::isValid(LayerMergeStorage::types[slot], LayerMergeStorage::levels[slot]);
}

} // namespace

std::vector<int> LayerMergeStorage::types;
std::vector<int> LayerMergeStorage::levels;
const std::array<int, 18> LayerMergeStorage::costs = {
    0, 0, 0, 100, 500, 1500, 6000, 12000, 24000, 36000, 50000, 100000, 150000, 200000, 250000, 300000, 400000, 500000,
};

int LayerMergeStorage::slotCount()
{
    return std::clamp(engine::UserDefault::getInstance()->getIntegerForKey(kCountKey, kFirstSlots), kFirstSlots,
                      kMostSlots);
}

int LayerMergeStorage::slotPrice(int index)
{
    if (index < 0) {
        return 0;
    }
    if (index < kRepeatFrom) {
        return costs[static_cast<std::size_t>(index)];
    }
    const int round = (index - kRepeatFrom) / kRepeatLength;
    // The factor is 10 in the first round, 20 in the second, 30 in the third. Slot 18 costs 100000
    // * 10 = 1000000, slot 25 costs 100000 * 20 = 2000000, and slot 99 costs 300000 * 120 =
    // 36000000.
    const int cost = costs[static_cast<std::size_t>(kRepeatFirstCost + (index - kRepeatFrom) % kRepeatLength)];
    return saturatingMultiply(cost, saturatingAdd(saturatingMultiply(kRepeatFactorStep, round), kRepeatFactorStep));
}

void LayerMergeStorage::addSlots(int n)
{
    const int count = std::clamp(saturatingAdd(slotCount(), n), kFirstSlots, kMostSlots);
    engine::UserDefault::getInstance()->setIntegerForKey(kCountKey, count);
    // Posted after the new count is stored, because the popup's refresh reads the count back from
    // the store.
    engine::NotificationCenter::getInstance()->postNotification(kCountChangedNotice);
}

void LayerMergeStorage::loadContents()
{
    types.clear();
    levels.clear();
    const std::vector<int> pieces =
        parseIntList(engine::UserDefault::getInstance()->getStringForKey(kContentsKey, ""));
    if (pieces.size() >= 2) {
        // Numbers are taken in pairs and an odd one at the end is dropped: five numbers give two
        // slots.
        for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
            types.push_back(pieces[i]);
            levels.push_back(pieces[i + 1]);
        }
    }
    const std::size_t owned = static_cast<std::size_t>(slotCount());
    // The lists are only lengthened here, never cut, so pairs beyond the owned count survive the
    // next save.
    if (types.size() < owned) {
        types.resize(owned, 0);
        levels.resize(owned, 0);
    }
}

void LayerMergeStorage::saveContents()
{
    // Writes the lists as they stand, so a caller has to load first; saving straight after reset
    // would write an empty list.
    std::vector<int> fields;
    fields.reserve(types.size() * 2);
    for (std::size_t i = 0; i < types.size(); ++i) {
        fields.push_back(types[i]);
        fields.push_back(levels[i]);
    }
    saveSavedIntList(kContentsKey, fields);
}

bool LayerMergeStorage::hasFreeSlot()
{
    loadContents();
    const std::size_t owned = static_cast<std::size_t>(slotCount());
    for (std::size_t slot = 0; slot < owned; ++slot) {
        if (slotIsFree(slot)) {
            return true;
        }
    }
    return false;
}

bool LayerMergeStorage::addItem(int type, int level)
{
    loadContents();
    bool stored = false;
    const std::size_t owned = static_cast<std::size_t>(slotCount());
    if (MergeItemModel::isValid(type, level)) {
        for (std::size_t slot = 0; slot < owned; ++slot) {
            if (slotIsFree(slot)) {
                types[slot] = type;
                levels[slot] = level;
                stored = true;
                break;
            }
        }
    }
    saveContents();
    return stored;
}

bool LayerMergeStorage::removeItem(int type, int level)
{
    loadContents();
    bool removed = false;
    const std::size_t owned = static_cast<std::size_t>(slotCount());
    // Keeps a request for (0, 0) from matching an empty slot and being reported as a removal.
    if (MergeItemModel::isValid(type, level)) {
        for (std::size_t slot = 0; slot < owned; ++slot) {
            if (slotHolds(slot, type, level)) {
                types[slot] = 0;
                levels[slot] = 0;
                removed = true;
                break;
            }
        }
    }
    saveContents();
    return removed;
}

void LayerMergeStorage::clearSlot(int index)
{
    const int count = slotCount();
    loadContents();
    // An index outside the owned slots changes nothing; the contents are then saved as they were
    // loaded.
    if (index >= 0 && index < count) {
        types[static_cast<std::size_t>(index)] = 0;
        levels[static_cast<std::size_t>(index)] = 0;
    }
    saveContents();
}

void LayerMergeStorage::appendOwnedItems()
{
    // Loads only when the lists are empty. They can therefore be shorter than a count that has
    // grown since the last load, which is why the loop's limit is the smaller of the two sizes.
    if (levels.empty()) {
        loadContents();
    }
    // Pairs beyond the owned slots stay saved but cannot be taken out: they own nothing.
    const std::size_t owned = std::min(types.size(), static_cast<std::size_t>(slotCount()));
    for (std::size_t slot = 0; slot < owned; ++slot) {
        // A strange saved pair owns nothing: it counts as the empty slot (0, 0).
        const MergeItem item = MergeItemModel::validOrEmpty(types[slot], levels[slot]);
        // Entries are added to whatever the list holds, so a second call without clearing it
        // counts each item twice.
        MergeBoard::ownedItems.push_back({item.type, item.level, 1});
    }
}

void LayerMergeStorage::reportItemsToBuild()
{
    loadContents();
    const std::size_t owned = std::min(types.size(), static_cast<std::size_t>(slotCount()));
    for (std::size_t slot = 0; slot < owned; ++slot) {
        // Pairs are handed over as saved, without the validOrEmpty step that appendOwnedItems
        // applies.
        MergeBuildButton::offerFinishedItem(types[slot], levels[slot]);
    }
}

void LayerMergeStorage::reset()
{
    engine::UserDefault::getInstance()->setStringForKey(kContentsKey, "");
    types.clear();
    levels.clear();
}
