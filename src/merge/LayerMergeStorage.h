#pragma once

#include <array>
#include <vector>

#include "engine/scene/Layer.h"

// The merge storage: slots beside the board where items wait, 3 owned from the start and up to
// 100 bought one at a time for coins ("merge_storage_count"). The contents are saved as
// "merge_storage", type*level per slot joined by "*". Every operation reloads the contents from
// the settings store first, so the statics never drift from the saved game.
class LayerMergeStorage : public engine::Layer {
public:
    static constexpr int kFirstSlots = 3;
    static constexpr int kMostSlots = 100;

    // The item type and level of each slot; type 0 is an empty slot.
    static std::vector<int> types;
    static std::vector<int> levels;
    // Prices of slots 0..17; beyond them the last seven repeat with a rising factor.
    static const std::array<int, 18> costs;

    // Owned slots, kept within 3..100 whatever the store says.
    static int slotCount();
    static int slotPrice(int index);
    static void addSlots(int n);
    static void loadContents();
    static void saveContents();
    static bool hasFreeSlot();
    // Into the lowest empty slot; false when all owned slots hold an item.
    static bool addItem(int type, int level);
    // Empties the lowest owned slot holding exactly this item; false when none does.
    static bool removeItem(int type, int level);
    static void clearSlot(int index);
    // Appends every owned slot as (type, level, 1) to MergeBoard::ownedItems, empty ones included.
    static void appendOwnedItems();
    // Offers every owned slot's item to the build screen's deliverable list.
    static void reportItemsToBuild();
    // The season reset: the contents go, the bought slots stay.
    static void reset();
};
