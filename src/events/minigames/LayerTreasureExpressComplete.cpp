/*
 * Pays out a bought train load while the popup is being built. init walks the loaded holders, adds
 * each reward to the inventory with an icon, then empties the train; the claim button only closes
 * the popup and starts the train on the event screen. Payment therefore never waits for the claim.
 */
#include "events/minigames/LayerTreasureExpressComplete.h"

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/minigames/TreasureExpressRules.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kTexts = "europe_treasure_express.csv";
constexpr int kLayoutEntry = 2721;
constexpr int kClaimEntry = 212;
constexpr int kClaimText = 3;
constexpr int kTitlePictureEntry = 9;
constexpr int kTitleLabelEntry = 60;
constexpr int kTitleRow = 13;
constexpr int kMessageEntry = 202;
constexpr int kMessageRow = 10;
constexpr int kMessageLines = 2;
constexpr int kIconYOffset = 5;
constexpr float kIconScale = 0.6f;
constexpr float kFirstIconX = 113.0f;
constexpr float kIconSpacing = 108.0f;
constexpr float kIconY = 238.0f;

} // namespace

bool LayerTreasureExpressComplete::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    setLabelTextById(textLabelOf(bindButton(panel(), kClaimEntry, 0)), kClaimText);
    showEventTitle(childByEntry(panel(), kTitlePictureEntry), childByEntry<engine::ui::Text*>(panel(), kTitleLabelEntry),
                   TextTable::getString(kTexts, kTitleRow));
    setLabelTextLinesFromString(childByEntry<engine::ui::Text*>(panel(), kMessageEntry),
                                TextTable::getString(kTexts, kMessageRow), kMessageLines);

    // The batch spans the inventory additions and the emptied train, and ends when init returns.
    engine::UserDefault::Batch batch;
    const int loaded = LayerTreasureExpress::loadedCount();
    for (int k = 0; k < loaded; ++k) {
        const int slot = LayerTreasureExpress::loadedSlot(k);
        const GameItem item = treasure_express::rewardItem(slot);
        // A holder whose track slot has no item is neither paid nor counted in _paid.
        if (item == kItemNone) {
            continue;
        }
        const int amount = LayerTreasureExpress::rewardCount(slot);
        ItemInventory::addItem(item, amount);
        if (engine::Node* icon = ItemInventory::itemIconNode(item, amount, kIconYOffset, true)) {
            // The position follows the holder number, so a skipped holder leaves a gap. The four
            // places are x = 113, 221, 329 and 437.
            icon->setScale(kIconScale);
            icon->setPosition(kFirstIconX + kIconSpacing * static_cast<float>(k), kIconY);
            addChild(icon);
        }
        ++_paid;
    }
    // setSlot changes only the list in memory, so the save must follow it. The track slots in the
    // holders stay as they are; the zero count is what empties the train.
    LayerTreasureExpress::setSlot(LayerTreasureExpress::kLoadedSlot, 0);
    LayerTreasureExpress::saveConfigs();
    return true;
}

void LayerTreasureExpressComplete::onButtonReleased(int tag)
{
    if (tag != 0 || isClosingDown()) {
        return;
    }
    // The parent is taken before closing starts, because the callback may run once the popup has
    // left it.
    engine::Node* parent = getParent();
    closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame, [parent] {
        if (parent == nullptr) {
            return;
        }
        // When the event screen is not open there is no train to move, and the rewards are already
        // paid.
        if (auto* screen = dynamic_cast<LayerTreasureExpress*>(
                parent->getChildByName(stringTableEntry(LayerTreasureExpress::kNameEntry)))) {
            screen->runTrain();
        }
    });
}
