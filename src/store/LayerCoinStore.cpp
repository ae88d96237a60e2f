/*
 * Fills the coin store popup from a layout and turns taps into requests. init gives each buy
 * button its pack id, 1 to 6, as its tag and the close button 0; onButtonTouch reads the tag back
 * and either sends a purchase request or closes the popup. The purchase functions are static and
 * pass straight to PurchaseLedger, so they need no open store.
 */
#include "store/LayerCoinStore.h"

#include <cstdio>

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "store/PurchaseLedger.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 2366;
constexpr int kOpeningEndFrame = 35;
// The store is taller than the other popups: on a tall screen it takes the whole extra height.
constexpr float kTallScreenLift = 160.0f;
constexpr int kRootEntry = 2;
constexpr int kPanelEntry = 3;
constexpr int kTitleEntry = 9;
constexpr int kTitleTextId = 14;
constexpr int kBalanceEntry = 587;
constexpr int kListEntry = 2371;
constexpr int kRowPrefixEntry = 103;
constexpr int kBuyButtonEntry = 893;
constexpr int kCoinsHolderEntry = 86;
constexpr int kCoinsLabelEntry = 77;
constexpr int kBadgeEntry = 2378;
constexpr int kCloseButtonEntry = 4;
constexpr int kFirstPackRequest = 50;

} // namespace

// Indexed by pack id minus one, like the prices below. Pack 3 reads index 2: 100000 coins at
// $9.99, requested as 50 + 3 = 53.
const int LayerCoinStore::productCoins[kPackCount] = {15000, 50000, 100000, 220000, 600000, 1500000};
const float LayerCoinStore::g_afStorePrice[kPackCount] = {1.99f, 5.99f, 9.99f, 19.99f, 49.99f, 99.99f};

void LayerCoinStore::recordPurchase(int id, bool bought)
{
    if (bought) {
        PurchaseLedger::report(id);
    } else {
        PurchaseLedger::consume(id);
    }
}

bool LayerCoinStore::hasPendingPurchase(int id)
{
    return PurchaseLedger::pendingCount(id) > 0;
}

bool LayerCoinStore::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    // _timeline is passed in here and needed again by closePopup, so it is kept for the life of
    // the popup.
    _root = addPopupLayout(this, stringTableEntry(kLayoutEntry), kOpeningEndFrame, _timeline);
    _root->setPositionY(isTallScreen() ? kTallScreenLift : 0.0f);
    addPopupDim(_root);

    engine::Node* panel = childByEntries(_root, {kRootEntry, kPanelEntry});
    setLabelTextById(textLabelOf(childByEntry(panel, kTitleEntry)), kTitleTextId);
    _balanceLabel = textLabelOf(childByEntry(panel, kBalanceEntry));
    refreshCoins();

    engine::Node* list = childByEntry(panel, kListEntry);
    const std::string rowPrefix = stringTableEntry(kRowPrefixEntry);
    for (int pack = 1; pack <= kPackCount; ++pack) {
        engine::Node* row = list ? list->getChildByName(rowPrefix + std::to_string(pack)) : nullptr;
        if (engine::ui::Widget* button = bindButtonTouch(childByEntry(row, kBuyButtonEntry), this)) {
            // The tag is set only on a button that was found, and it must equal the pack id, since
            // onButtonTouch adds it to the request base.
            button->setTag(pack);
            char price[32];
            std::snprintf(price, sizeof price, "$%.2f", static_cast<double>(g_afStorePrice[pack - 1]));
            setLabelText(textLabelOf(button), price);
        }
        setLabelText(dynamic_cast<engine::ui::Text*>(childByEntries(row, {kCoinsHolderEntry, kCoinsLabelEntry})),
                     TextTable::formatThousands(productCoins[pack - 1]));
        setVisibleIf(childByEntry(row, kBadgeEntry), false);
    }

    _closeButton = bindButtonTouch(childByEntry(panel, kCloseButtonEntry), this);
    if (_closeButton != nullptr) {
        // Pack tags start at 1, which leaves 0 free to mean close.
        _closeButton->setTag(0);
    }
    return true;
}

void LayerCoinStore::refreshCoins()
{
    // Reads the balance at the moment of the call. The label does not follow later changes by
    // itself, so whoever changes the coins while the store is open has to call this again.
    setLabelText(_balanceLabel, TextTable::formatThousandsText(std::to_string(ItemCoins::coins())));
}

void LayerCoinStore::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    // The range check keeps a tag that is no pack id from becoming a request number.
    if (tag >= 1 && tag <= kPackCount) {
        playSound("tf_win_pet");
        sendPlatformMessage(kFirstPackRequest + tag);
    } else if (tag == 0) {
        closePopup(this, _timeline.get());
    }
}
