/*
 * Delivers a bought jigsaw pack while its popup is being built. A request number left in buyIndex
 * selects a row of the pack table; init takes the number, fills the labels and slots from that row
 * and then has payPack add the same goods and dice. The display and the payment read one table, so
 * they cannot disagree. Whoever opens the popup has to set buyIndex before creating it.
 */
#include "events/dice/LayerJigsawComplete.h"

#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "events/dice/JigsawPopupTitle.h"
#include "events/dice/LayerJigsawEvent.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr DicePopupFrame kFrame{1944, "tf_alt_document", 200, 0, 20, 80, 100};
constexpr int kTitleEntry = 60;
constexpr int kButtonEntry = 212;
constexpr int kDiceLabelEntry = 1116;
constexpr int kSlotPrefixEntry = 1342;
constexpr int kSlots = 5;
constexpr float kSlotScale = 0.8f;
constexpr int kTitleRow = 4;
constexpr int kButtonText = 48;

struct Pack {
    int request;
    int dice;
    // Goods by slot; empty slots hold kItemNone.
    Item slots[kSlots];
};

// Slot positions matter for display: pack 89 leaves slots 0 and 1 empty, so its three goods appear
// in slots 2 to 4.
const Pack kPacks[] = {
    {87, 3, {{kItemCoins, 20000}, {kItemExtraMoves, 2}, {}, {}, {}}},
    {88, 6, {{kItemCoins, 40000}, {kItemLevelBooster, 5}, {}, {}, {}}},
    {89, 10, {{}, {}, {kItemCoins, 80000}, {kItemLevelBooster, 5}, {kItemBlueBall, 10}}},
};

const Pack* packFor(int request)
{
    for (const Pack& pack : kPacks) {
        if (pack.request == request) {
            return &pack;
        }
    }
    // Unlisted numbers end here, among them the 0 that buyIndex holds when no pack is waiting.
    return nullptr;
}

} // namespace

int LayerJigsawComplete::buyIndex = 0;

int LayerJigsawComplete::payPack(int request)
{
    const Pack* pack = packFor(request);
    if (pack == nullptr) {
        return 0;
    }
    // The batch spans the goods and the dice, so they are saved together. Request 89 adds 80000
    // coins, 5 boosters, 10 blue balls and 10 dice, and returns 10.
    engine::UserDefault::Batch batch;
    for (const Item& goods : pack->slots) {
        if (goods.kind != kItemNone) {
            ItemInventory::addItem(goods.kind, goods.count);
        }
    }
    LayerJigsawEvent::addDice(pack->dice);
    return pack->dice;
}

bool LayerJigsawComplete::init()
{
    // A failure here returns before buyIndex is cleared, so nothing is paid and the request stays
    // set.
    if (!initWithFrame(kFrame)) {
        return false;
    }
    engine::Node* content = panel();
    setLabelText(childByEntry<engine::ui::Text*>(content, kTitleEntry), TextTable::getString(kJigsawTextTable, kTitleRow));
    if (engine::ui::Widget* button = bindButton(childByEntry(content, kButtonEntry), 0)) {
        setLabelTextById(textLabelOf(button), kButtonText);
    }
    const Pack* pack = packFor(buyIndex);
    // A pack is paid once, by the popup its delivery opened.
    const int request = buyIndex;
    buyIndex = 0;
    // Without a pack the popup still opens, with its title and button but no goods and no payment.
    if (pack == nullptr) {
        return true;
    }
    setLabelText(childByEntry<engine::ui::Text*>(content, kDiceLabelEntry), "x" + std::to_string(pack->dice));
    const std::string prefix = stringTableEntry(kSlotPrefixEntry);
    for (int i = 0; i < kSlots; ++i) {
        const Item& goods = pack->slots[i];
        engine::Node* slot = content != nullptr ? content->getChildByName(prefix + std::to_string(i)) : nullptr;
        // A slot node absent from the layout costs only the icon; payPack walks the table itself
        // and still pays the item.
        if (goods.kind == kItemNone || slot == nullptr) {
            continue;
        }
        slot->setScale(kSlotScale);
        if (engine::Node* icon = ItemInventory::itemRewardNode(goods.kind, goods.count, 0, true)) {
            slot->addChild(icon);
        }
    }
    payPack(request);
    return true;
}
