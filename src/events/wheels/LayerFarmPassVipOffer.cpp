/*
 * Builds the VIP offer once, in init: row nodes already in the layout get the icons of the pass's
 * VIP table, and those of tiers not yet completed are hidden. Buying only sends a request to the
 * platform; nothing is granted or closed here.
 */
#include "events/wheels/LayerFarmPassVipOffer.h"

#include <string>

#include "common/Language.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PlatformMessages.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerFarmPass.h"
#include "level_data/LevelData.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 1801;
constexpr int kBuyEntry = 1807;
constexpr int kScrollEntry = 6;
constexpr int kRowPitch = 113;

} // namespace

bool LayerFarmPassVipOffer::init()
{
    if (!initEventPopup(kLayoutEntry, 20)) {
        return false;
    }
    engine::Node* content = panel();
    bindButton(content, 4, 0);
    engine::ui::Widget* buy = bindButton(content, kBuyEntry, 1);
    setLabelText(textLabelOf(buy), getStringById(133) + " $0.99");
    setLabelTextById(childByEntry<engine::ui::Text*>(content, 1038), 136);
    setLabelTextById(childByEntry<engine::ui::Text*>(content, 363), 137);
    setLabelTextById(childByEntry<engine::ui::Text*>(content, 60), 135);

    auto* rows = childByEntry<engine::ui::ScrollView*>(content, kScrollEntry);
    const int won = LevelData::currentLevel() - LayerFarmPass::kLevelsPerSeason * LayerFarmPass::seasonIndex() - 1;
    const int tiers = won / LayerFarmPass::kLevelsPerTier;
    // Without the list the popup still opens, with its texts and buttons already set.
    if (rows == nullptr) {
        return true;
    }
    rows->setScrollBarWidth(0.0f);
    if (won > 89) {
        rows->setInnerContainerSize(engine::Size(static_cast<float>(tiers * kRowPitch / 2), rows->getInnerContainerSize().height));
    }
    for (int tier = 0; tier < LayerFarmPass::kTiers; ++tier) {
        engine::Node* row = rows->getChildByName("Item_" + std::to_string(tier));
        if (row == nullptr) {
            continue;
        }
        // Up to 49 levels won, the visible rows are centred on x = 250: three tiers stand at 137,
        // 250 and 363. Beyond that they keep their layout positions.
        if (won <= 49) {
            row->setPositionX(static_cast<float>(kRowPitch * tier) + 250.0f - static_cast<float>(kRowPitch * tiers - kRowPitch) * 0.5f);
        }
        // The kind is cast without a check for -1, so a gap added to the VIP table would need one
        // here.
        if (engine::Node* icon = ItemInventory::itemIconNode(static_cast<GameItem>(LayerFarmPass::vipRewards[tier]), 1, 5, false)) {
            if (engine::Node* amount = icon->getChildByName("Text")) {
                amount->setScale(1.3f);
            }
            row->addChild(icon);
        }
        // Above 20 completed tiers all rows show, as the loop stops at the table's end.
        row->setVisible(tier < tiers);
    }
    return true;
}

void LayerFarmPassVipOffer::onButtonReleased(int tag)
{
    if (tag == 0) {
        closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame);
    } else {
        sendPlatformMessage(kMessageSeasonPassVip);
    }
}
