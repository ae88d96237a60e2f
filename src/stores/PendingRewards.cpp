/*
 * Keeps the owed rewards in the settings store alone: each operation parses the saved list,
 * changes its copy and writes the whole list back. PendingReward ties one entry to an object's
 * lifetime, adding it on construction and paying what is left on destruction. Credits go through
 * PendingRewards::pay, which hands them to the item inventory.
 */
#include "stores/PendingRewards.h"

#include <algorithm>

#include "engine/platform/UserDefault.h"
#include "stores/ItemInventory.h"
#include "stores/SavedIntList.h"

namespace {

constexpr std::size_t kFieldsPerEntry = 3;

std::vector<PendingRewards::Entry> load()
{
    const std::vector<int> values =
        parseIntList(engine::UserDefault::getInstance()->getStringForKey(PendingRewards::kKey, ""));
    std::vector<PendingRewards::Entry> entries;
    // A cut tail (fewer than three numbers) is no reward.
    for (std::size_t i = 0; i + kFieldsPerEntry <= values.size(); i += kFieldsPerEntry) {
        entries.push_back({values[i], static_cast<GameItem>(values[i + 1]), values[i + 2]});
    }
    return entries;
}

void save(const std::vector<PendingRewards::Entry>& entries)
{
    if (entries.empty()) {
        // With nothing owed the key is removed rather than kept as an empty string.
        engine::UserDefault::getInstance()->deleteValueForKey(PendingRewards::kKey);
        return;
    }
    std::vector<int> values;
    for (const PendingRewards::Entry& entry : entries) {
        values.insert(values.end(), {entry.id, static_cast<int>(entry.kind), entry.amount});
    }
    saveSavedIntList(PendingRewards::kKey, values);
}

} // namespace

int PendingRewards::add(GameItem kind, int amount)
{
    std::vector<Entry> entries = load();
    int id = 1;
    for (const Entry& entry : entries) {
        // One above the highest number in the list: with 1 and 4 owed, the new reward is 5.
        id = std::max(id, entry.id + 1);
    }
    entries.push_back({id, kind, amount});
    save(entries);
    return id;
}

bool PendingRewards::pay(int id, int amount)
{
    std::vector<Entry> entries = load();
    const auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
    if (it == entries.end()) {
        return false;
    }
    // A strange saved amount below 0 is owed as it stands: the inventory decides what it means.
    const bool all = amount < 0 || it->amount < 0 || amount >= it->amount;
    // With 10 owed, paying 4 credits 4 and leaves 6; paying 20 or a negative amount credits the 10
    // and drops the entry.
    const int paid = all ? it->amount : amount;
    // Read before the erase below, which invalidates the iterator.
    const GameItem kind = it->kind;
    if (all) {
        entries.erase(it);
    } else {
        it->amount -= paid;
    }
    // The credit and the mark that it was made land together.
    engine::UserDefault::Batch batch;
    save(entries);
    ItemInventory::addItem(kind, paid);
    return true;
}

void PendingRewards::payAll()
{
    // Walks a list loaded once, so the entries that pay removes from the saved list do not disturb
    // the loop.
    for (const Entry& entry : load()) {
        pay(entry.id);
    }
}

std::vector<PendingRewards::Entry> PendingRewards::entries()
{
    return load();
}

std::shared_ptr<PendingReward> PendingReward::create(GameItem kind, int amount)
{
    return std::make_shared<PendingReward>(kind, amount);
}

PendingReward::PendingReward(GameItem kind, int amount) : _id(PendingRewards::add(kind, amount)) {}

PendingReward::~PendingReward()
{
    if (engine::UserDefault::isOpen()) {
        PendingRewards::pay(_id);
    }
}

void PendingReward::pay(int amount) const
{
    // A negative amount means "everything" to PendingRewards::pay, so it is stopped here; payRest
    // is the way to ask for that.
    if (amount >= 0) {
        PendingRewards::pay(_id, amount);
    }
}

void PendingReward::payRest() const
{
    PendingRewards::pay(_id);
}
