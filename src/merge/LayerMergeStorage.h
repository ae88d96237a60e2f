#pragma once

#include <array>
#include <vector>

#include "merge/MergePopupLayer.h"

namespace engine::ui {
class ScrollView;
}

// The merge storage: slots beside the board where items wait, 3 owned from the start and up to
// 100 bought one at a time for coins ("merge_storage_count"). The contents are saved as
// "merge_storage", type*level per slot joined by "*". Every operation reloads the contents from
// the settings store first, so the statics never drift from the saved game.
//
// The popup lists the owned slots and one more cell that sells the next slot, four to a row.
class LayerMergeStorage : public MergePopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerMergeStorage)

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
    // The height of the popup's scroll content for a slot count.
    static float contentHeight(int count);
    // Where cell i stands in the scroll content of that height.
    static engine::Vec2 cellPosition(int i, float height);

    void refresh();
    void onSlotCountChanged() { refresh(); }
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    engine::ui::ScrollView* scrollView() const { return _scrollView; }

protected:
    LayerMergeStorage() = default;
    ~LayerMergeStorage() override;
    bool init() override;

private:
    engine::Node* _closeButton = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
};
