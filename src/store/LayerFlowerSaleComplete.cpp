/*
 * Shows what a delivered bundle contained, as a coin amount and one card per slot. init reads
 * buyIndex, which must be set before create(), and works the cards out again from the saved picks,
 * so those must still be the ones bought when the popup is built.
 */
#include "store/LayerFlowerSaleComplete.h"

#include <algorithm>
#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "store/LayerFlowerSale.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

bool LayerFlowerSaleComplete::init()
{
    if (!initWithLayout(2454, 20)) {
        return false;
    }
    const int bundle = std::clamp(buyIndex, 0, LayerFlowerSale::kBundles - 1);
    engine::Node* panel = childByEntries(layoutNode(), {2, 3});
    setLabelTextById(textLabelOf(bindButton(childByEntry(panel, 212), 0)), 48);
    setLabelText(childByEntry<engine::ui::Text*>(panel, 60), TextTable::getString("europe_flower_sale.csv", 4));
    if (auto* coins = childByEntry<engine::ui::TextBMFont*>(panel, 943)) {
        coins->setString(TextTable::formatThousands(LayerFlowerSale::rewardCoins[bundle]));
    }
    // Bundles 0 and 1 use Node_0 and Node_1; bundle 2 has its own three holders, so its slot 1
    // goes to Node_3, with smaller cards.
    const int firstHolder = bundle == 2 ? 2 : 0;
    const float scale = bundle == 2 ? 0.8f : 0.9f;
    for (int slot = 0; slot < LayerFlowerSale::slotCount(bundle); ++slot) {
        engine::Node* holder = panel != nullptr ? panel->getChildByName("Node_" + std::to_string(firstHolder + slot)) : nullptr;
        if (holder == nullptr) {
            continue;
        }
        // Reward 0 is the coins, already shown by the label, so the cards start at 1.
        if (engine::Node* card = ItemInventory::itemRewardCard(LayerFlowerSale::bundleItem(bundle, slot + 1), 0, false)) {
            card->setScale(scale);
            holder->addChild(card);
        }
    }
    return true;
}

void LayerFlowerSaleComplete::onButtonReleased(int tag, engine::Node* /*button*/)
{
    if (tag == 0) {
        closeWithFrames(80, 100);
    }
}
