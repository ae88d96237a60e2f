/*
 * Pays a bought bundle and shows what was paid. init both credits the rewards and fills the
 * labels, so creating the popup is the payment: it must happen once for each purchase, and before
 * the saved bonus is reset. The button only closes the popup and brings up the follow-up notice.
 */
#include "events/wheels/LayerWishWheelComplete.h"

#include <string>

#include "common/Language.h"
#include "common/LabelText.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "events/wheels/LayerWishWheel.h"
#include "events/wheels/LayerWishWheelKeepSpinning.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3247;
constexpr int kClaimEntry = 212;
constexpr int kCoinLabelEntry = 3255;
constexpr int kItemRowEntry = 103;
constexpr int kItemLabelEntry = 216;

} // namespace

bool LayerWishWheelComplete::init()
{
    // Nothing is credited when the popup's setup fails, as this return comes before the loop.
    if (!initEventPopup(kLayoutEntry, 20)) {
        return false;
    }
    engine::Node* content = panel();
    setLabelTextById(textLabelOf(bindButton(content, kClaimEntry, 0)), 3);
    const bool firstLanguage = getLanguage() == 0;
    setVisibleIf(childByEntry(content, 9), firstLanguage);
    auto* title = childByEntry<engine::ui::Text*>(content, 60);
    setVisibleIf(title, !firstLanguage);
    setLabelTextById(title, 17);

    const int bonus = LayerWishWheel::multiplier();
    // The batch stays open until init returns, so it spans the crediting of all five rewards.
    engine::UserDefault::Batch batch;
    for (int index = 0; index < LayerWishWheel::kBundleSize; ++index) {
        const int amount = LayerWishWheel::bundleAmount(index, bonus);
        if (index == 0) {
            if (auto* coins = childByEntry<engine::ui::TextBMFont*>(content, kCoinLabelEntry)) {
                coins->setString(TextTable::formatThousands(amount));
            }
            ItemCoins::addCoins(amount);
            continue;
        }
        // Coins have a label of their own, so the item rows are numbered from zero: reward 1 is in
        // row 0. A missing row or label skips only the text, not the credit.
        engine::Node* row = content != nullptr
                                ? content->getChildByName(stringTableEntry(kItemRowEntry) + std::to_string(index - 1))
                                : nullptr;
        if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(childByEntry(row, kItemLabelEntry))) {
            label->setString("X" + TextTable::formatThousands(amount));
        }
        ItemInventory::addItem(LayerWishWheel::rewardItems[index], amount);
    }
    return true;
}

void LayerWishWheelComplete::onButtonReleased(int tag)
{
    if (tag != 0) {
        return;
    }
    engine::Node* parent = getParent();
    // The callback captures the parent alone, so it needs nothing from the popup that is closing.
    closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame, [parent] {
        if (parent != nullptr) {
            parent->addChild(LayerWishWheelKeepSpinning::create(), 0, kNoticeName);
        }
    });
}
