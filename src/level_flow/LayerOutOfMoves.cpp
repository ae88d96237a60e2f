/*
 * Offers more shots when the moves have run out, for an owned item or a price that depends on
 * earlier purchases, and otherwise leads to the quit prompt. openOn puts at most one such popup on
 * a parent, and init shows the stock or the price. A tap goes to buy or giveUp, and both end in
 * leave, which blocks further taps, frees the popup's name and removes it after a delay. A
 * purchase that fails for lack of coins skips leave, so the popup stays usable.
 */
#include "level_flow/LayerOutOfMoves.h"

#include <string>

#include "board/LayerBubbleBoard.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "level_data/LevelData.h"
#include "level_flow/QuitPrompts.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 64;
constexpr int kNameEntry = 1456;
constexpr int kCoinGroupEntry = 66;
constexpr int kCoinWidgetEntry = 67;
constexpr int kPanelEntry = 2;
constexpr int kCaptionEntry = 71;
constexpr int kTitleEntry = 9;
constexpr int kGiveUpEntry = 73;
constexpr int kBuyGroupEntry = 74;
constexpr int kBuyEntry = 75;
constexpr int kBuyTextEntry = 76;
constexpr int kPriceEntry = 77;
constexpr int kItemsEntry = 79;
constexpr int kTextCaption = 202;
constexpr int kTextTitle = 57;
constexpr int kTextGiveUp = 205;
constexpr int kTextBuy = 203;
constexpr int kTextItems = 204;
constexpr int kTagBuy = 1;
// Frames of the one timeline: 0 to 20 opens the popup, 80 to 100 plays after a purchase, and 100
// is where both ways out end.
constexpr int kOpenTo = 20;
constexpr int kBoughtFrom = 80;
constexpr int kLeftFrame = 100;
constexpr float kTallCoinLift = 160.0f;

} // namespace

// The price follows the number of earlier coin purchases. It has to be read before purchaseCount
// is raised: the first purchase asks for the price at 0, the next popup shows the one at 1.
int LayerOutOfMoves::nextPrice()
{
    return LevelData::fillContinuePrices(purchaseCount);
}

// The name marks a popup that is already open, so a second call while it stands adds nothing. A
// null parent is ignored.
void LayerOutOfMoves::openOn(engine::Node* parent)
{
    const std::string name = stringTableEntry(kNameEntry);
    if (parent != nullptr && parent->getChildByName(name) == nullptr) {
        parent->addChild(create(), 0, name);
    }
}

// Builds the popup and settles what it offers. Stock and price are written once here and not
// updated while it is open; buy reads both again.
bool LayerOutOfMoves::init()
{
    if (!initWithLayout(kLayoutEntry, false)) {
        return false;
    }
    // Its own sound in place of the popups' one; shown at once.
    playSound("tf_hen_tape");
    setVisible(true);
    timeline()->gotoFrameAndPlay(0, kOpenTo, false);

    engine::Node* layout = layoutNode();
    if (engine::Node* coinGroup = childByEntry(layout, kCoinGroupEntry)) {
        coinGroup->setPositionY(isTallScreen() ? kTallCoinLift : 0.0f);
        // The coin display is attached to its own group, which is raised separately on tall
        // screens.
        ItemCoins::create()->attachToLayout(childByEntry(coinGroup, kCoinWidgetEntry), this);
    }
    engine::Node* root = childByEntry(layout, kPanelEntry);
    setLabelTextById(childByEntry<engine::ui::Text*>(root, kCaptionEntry), kTextCaption);
    setLabelTextById(textLabelOf(childByEntry(root, kTitleEntry)), kTextTitle);
    _giveUp = bindTouch(childByEntry(root, kGiveUpEntry), [this](engine::Ref* sender, auto type) {
        onButtonTouch(sender, type);
    });
    if (_giveUp != nullptr) {
        _giveUp->setTag(0);
    }
    setLabelTextById(textLabelOf(_giveUp), kTextGiveUp);
    _buy = bindTouch(childByEntry(childByEntry(root, kBuyGroupEntry), kBuyEntry),
                     [this](engine::Ref* sender, auto type) { onButtonTouch(sender, type); });
    if (_buy != nullptr) {
        _buy->setTag(kTagBuy);
    }
    setLabelTextById(childByEntry<engine::ui::Text*>(_buy, kBuyTextEntry), kTextBuy);
    _price = childByEntry<engine::ui::Text*>(_buy, kPriceEntry);
    _items = childByEntry<engine::ui::Text*>(_buy, kItemsEntry);

    const int owned = ItemInventory::itemCount(kItemExtraMoves);
    // One of the two is visible: the stock from one item on, the price at none. Both texts are
    // filled in either case.
    setVisibleIf(_items, owned > 0);
    setVisibleIf(_price, owned < 1);
    setLabelText(_price, TextTable::formatThousands(nextPrice()));
    setLabelText(_items, std::to_string(owned) + " " + getStringById(kTextItems));
    // Each new popup starts with the flag cleared; only giving up sets it.
    reopenOnCancel = false;
    return true;
}

void LayerOutOfMoves::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // One answer a popup: a second tap while it goes would pay twice or open two prompts.
    if (!buttonTouchReleased(sender, type) || _acted) {
        return;
    }
    if (static_cast<engine::ui::Widget*>(sender)->getTag() == kTagBuy) {
        buy();
    } else {
        giveUp();
    }
}

// Takes an owned item if there is one, and coins otherwise. Using an item does not raise
// purchaseCount, so the next coin price stays the same.
void LayerOutOfMoves::buy()
{
    if (ItemInventory::itemCount(kItemExtraMoves) < 1) {
        const int price = nextPrice();
        if (ItemCoins::coins() < price) {
            playSound("tf_win_pet");
            engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
            // Returns without calling leave, so _acted stays false and the button works again
            // after a visit to the store.
            return;
        }
        // Charges the price read above, before the count rises and nextPrice moves on.
        ItemCoins::addCoins(-price);
        ++purchaseCount;
    } else {
        ItemInventory::addItem(kItemExtraMoves, -1);
    }
    // Paid and given in one step, before any animation: closing the scene now loses nothing.
    if (LayerBubbleBoard::instance != nullptr) {
        LayerBubbleBoard::instance->showAddBubbles(kAddedShots);
    }
    leave(kBoughtFrom, kLeftFrame);
    playSound("tf_con_deduction");
}

// Opens the quit prompt on the same parent, then takes this popup away.
void LayerOutOfMoves::giveUp()
{
    openQuitPrompt(getParent(), true);
    // Starts and ends on the last frame, so the popup goes at once without the animation a
    // purchase plays.
    leave(kLeftFrame, kLeftFrame);
    playSound("tf_win_pet");
    reopenOnCancel = true;
}

// The common way out of both answers. The popup stays in the tree until the delay is over, which
// is why taps have to be blocked from the first line on.
void LayerOutOfMoves::leave(int fromFrame, int toFrame)
{
    _acted = true;
    // Going, it no longer stands in the way of the popup a cancelled prompt opens again.
    setName("");
    timeline()->gotoFrameAndPlay(fromFrame, toFrame, false);
    callLater(this, engine::RemoveSelf::create(), kPopupRemovalDelay);
}
