/*
 * Sells a full set of lives for one owned refill item or, without one, for coins. A refresh at the
 * start and then every second brings the lives up to date and shows either the item count or the
 * price. A tap on the refill button checks lives, items and coins afresh instead of relying on
 * what is displayed, pays, fills the lives and closes the popup.
 */
#include "level_flow/LayerLivesRefill.h"

#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/LayerMessage.h"
#include "common/PopupSupport.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 1977;
constexpr int kCloseEntry = 4;
constexpr int kRefillEntry = 1991;
constexpr int kLivesEntry = 77;
constexpr int kCountdownEntry = 594;
constexpr int kCaptionEntry = 1988;
constexpr int kItemGroupEntry = 1983;
constexpr int kItemCountEntry = 79;
constexpr int kPriceGroupEntry = 214;
constexpr int kPriceEntry = 77;
constexpr int kTitleEntry = 9;
// The handler tells the buttons apart by this tag alone; any other tag closes the popup.
constexpr int kTagRefill = 1;
constexpr int kTextTitle = 5;
constexpr int kTextRefill = 6;
constexpr int kTextCaption = 1;
constexpr int kTextItems = 15;
constexpr int kMessageZ = 20;
constexpr const char* kRefreshKey = "LayerLivesRefill::refresh";

} // namespace

// Finds the labels before the first refresh, which writes to them. That refresh is called directly
// because the scheduled one comes only after a second.
bool LayerLivesRefill::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    engine::Node* root = panel();
    _livesLabel = childByEntry<engine::ui::Text*>(root, kLivesEntry);
    _countdownLabel = childByEntry<engine::ui::Text*>(root, kCountdownEntry);
    _captionLabel = childByEntry<engine::ui::Text*>(root, kCaptionEntry);
    _itemGroup = childByEntry(root, kItemGroupEntry);
    _itemCountLabel = childByEntry<engine::ui::Text*>(_itemGroup, kItemCountEntry);
    _priceGroup = childByEntry(root, kPriceGroupEntry);
    _priceLabel = childByEntry<engine::ui::Text*>(_priceGroup, kPriceEntry);
    setLabelTextById(textLabelOf(childByEntry(root, kTitleEntry)), kTextTitle);
    bindPanelButton(kCloseEntry, 0);
    _refill = bindPanelButton(kRefillEntry, kTagRefill);
    setLabelTextById(textLabelOf(_refill), kTextRefill);
    refresh();
    schedule([this](float) { refresh(); }, 1.0f, kRefreshKey);
    return true;
}

// Brings the lives up to date before their count is shown, so the number and the countdown belong
// to the same moment.
void LayerLivesRefill::refresh()
{
    setLabelTextById(_captionLabel, kTextCaption);
    const int seconds = LayerLives::regenerateLives();
    // A negative value leaves the countdown text as it stands.
    if (seconds >= 0) {
        setLabelText(_countdownLabel, formatCountdownShort(seconds));
    }
    setLabelText(_livesLabel, std::to_string(LayerLives::livesCount()));
    if (_livesLabel != nullptr) {
        _livesLabel->setRotation(0.0f);
    }
    const int items = ItemInventory::itemCount(kItemLivesRefill);
    setLabelText(_itemCountLabel, std::to_string(items) + " " + getStringById(kTextItems));
    setLabelText(_priceLabel, std::to_string(kCoinPrice));
    // The two tests are opposites, so exactly one group shows: the items from 1 on, the price at
    // 0.
    setVisibleIf(_itemGroup, items >= 1);
    setVisibleIf(_priceGroup, items < 1);
}

// Closes the popup or pays for the refill. Every exit before the payment leaves _paid unset, so a
// player sent to the coin store can come back and tap again.
void LayerLivesRefill::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || isClosing()) {
        return;
    }
    if (static_cast<engine::ui::Widget*>(sender)->getTag() != kTagRefill) {
        close();
        return;
    }
    if (_paid) {
        return;
    }
    // Lives that came back while the popup stood open are not bought again.
    LayerLives::regenerateLives();
    // With full lives the popup closes and nothing is charged.
    if (LayerLives::livesCount() >= LayerLives::kMaxLives) {
        close();
        return;
    }
    // An owned item is used before any coins: with one item and 9,000 coins, the item goes and the
    // coins stay. Without an item, 4,999 coins open the store and 5,000 are just enough.
    if (ItemInventory::itemCount(kItemLivesRefill) < 1) {
        if (ItemCoins::coins() < kCoinPrice) {
            engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
            return;
        }
        ItemCoins::addCoins(-kCoinPrice);
    } else {
        ItemInventory::addItem(kItemLivesRefill, -1);
    }
    _paid = true;
    // Sets the count rather than adding to it, so the result is a full set whatever was left.
    LayerLives::setLivesCount(LayerLives::kMaxLives);
    // The message hangs on the parent, not on this popup, which is about to close.
    if (engine::Node* parent = getParent()) {
        LayerMessage* message = LayerMessage::create();
        parent->addChild(message, kMessageZ);
        message->init("tftf_batt_except.csb", 8, 0, 3, 1);
    }
    // The message that follows speaks for the refill.
    close(nullptr, kPopupCloseStartFrame, kPopupCloseEndFrame, nullptr);
}
