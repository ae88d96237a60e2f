/*
 * Builds a popup that shows the item kinds in a fixed grid. For each kind init takes the amount
 * from the coin store or the inventory, asks for an icon, puts a countdown in its label if the
 * kind is timed and places it by the kind's number. Everything is read once while building, so an
 * open popup does not follow later changes.
 */
#include "hub/LayerInventoryOverview.h"

#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "engine/ui/Text.h"
#include "stores/GameItem.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 189;
constexpr int kCloseEntry = 4;
constexpr int kPerRow = 6;
constexpr float kFirstX = 80.0f;
constexpr float kStepX = 90.0f;
constexpr float kFirstY = 333.0f;
constexpr float kStepY = 100.0f;
constexpr int kAmountRaise = 5;

// The time left of a timed kind, or -1 for kinds that count.
int secondsLeftOf(GameItem kind)
{
    switch (kind) {
    case kItemLightningTimed:
    case kItemExtraShotsTimed:
    case kItemGlowwormsTimed:
    case kItemBoardBoostersTimed:
    case kItemDoubleCoins:
        return ItemInventory::unlimitedSecondsLeft(kind);
    case kItemUnlimitedLives:
        return LayerLives::unlimitedSecondsLeft();
    default:
        return -1;
    }
}

} // namespace

// The column is the remainder by six, the row the quotient. Kind 8 stands in column 2, row 1: x =
// 80 + 2 * 90 = 260, y = 333 - 100 = 233.
engine::Vec2 LayerInventoryOverview::slotPosition(int kind)
{
    return {kFirstX + kStepX * static_cast<float>(kind % kPerRow), kFirstY - kStepY * static_cast<float>(kind / kPerRow)};
}

bool LayerInventoryOverview::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseEntry, 0);
    for (int i = 0; i < kGameItemKinds; ++i) {
        const GameItem kind = static_cast<GameItem>(i);
        const int amount = kind == kItemCoins ? ItemCoins::coins() : ItemInventory::itemCount(kind);
        engine::Node* icon = ItemInventory::itemIconNode(kind, amount, kAmountRaise, false);
        if (icon == nullptr) {
            // The slot stays empty, as positions follow the kind and not the number of icons made.
            continue;
        }
        icon->setScale(kIconScale);
        const int secondsLeft = secondsLeftOf(kind);
        // Zero passes too, so a timed kind with no time left shows a countdown rather than an
        // amount.
        if (secondsLeft >= 0) {
            setLabelText(textLabelOf(icon), formatCountdownShort(secondsLeft));
        }
        icon->setPosition(slotPosition(i));
        if (panel() != nullptr) {
            panel()->addChild(icon, 0, "item");
        }
    }
    return true;
}
