/*
 * Finds the reward slots of a popup layout by name, puts reward icons into them and starts icon
 * flights from them.
 */
#include "level_flow/RewardSlots.h"

#include <string>

#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/PopupLayer.h"

namespace {

constexpr int kRootEntry = 2;
constexpr int kPanelEntry = 3;
constexpr int kRewardsEntry = 99;
constexpr int kSlotEntry = 103;
constexpr int kIconYOffset = 8;
constexpr float kFlyScale = 0.6f;

engine::Node* slotOf(const engine::Node* layout, int slot)
{
    engine::Node* rewards = rewardsNode(layout);
    // The slot number completes the name, so slot 2 is "Row2"; without a reward node the result is
    // null.
    return rewards != nullptr ? rewards->getChildByName(stringTableEntry(kSlotEntry) + std::to_string(slot)) : nullptr;
}

} // namespace

engine::Node* rewardsNode(const engine::Node* layout)
{
    // Under the root, or under its panel.
    engine::Node* rewards = childByEntries(layout, {kRootEntry, kRewardsEntry});
    return rewards != nullptr ? rewards : childByEntries(layout, {kRootEntry, kPanelEntry, kRewardsEntry});
}

void showRewardInSlot(engine::Node* layout, int slot, GameItem kind, int amount)
{
    if (engine::Node* holder = slotOf(layout, slot)) {
        // A missing slot or a null icon leaves the layout as it was.
        if (engine::Node* icon = ItemInventory::itemRewardNode(kind, amount, kIconYOffset, true)) {
            holder->addChild(icon);
        }
    }
}

void flyRewardFromSlot(PopupLayer* popup, int slot, GameItem kind, int amount, const engine::Vec2& to)
{
    // The flight is given the popup's parent, not the popup, so it does not depend on the popup
    // staying open.
    engine::Node* parent = popup != nullptr ? popup->getParent() : nullptr;
    if (parent == nullptr) {
        return;
    }
    engine::Node* holder = slotOf(popup->layoutNode(), slot);
    // The start is the slot's origin in world coordinates; if the slot is missing the flight still
    // runs, from (360, 640).
    const engine::Vec2 from = holder != nullptr ? holder->convertToWorldSpace(engine::Vec2()) : engine::Vec2(360.0f, 640.0f);
    ItemInventory::showItemFlyEffect(kind, parent, from, to, amount, kFlyScale, false);
}
