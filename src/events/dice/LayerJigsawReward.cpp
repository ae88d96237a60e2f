/*
 * Turns the face left in LayerJigsawEvent::rewardIndex into an item and an amount, shows its icon,
 * and hands the prize over at the first tap. A piece is revealed by the event screen, found by
 * name under the popup's parent; other items are shown flying to the coin position. Closing then
 * brings back the die, or opens the shop when no dice are left. The item is fixed in init(), so
 * rewardIndex has to be set before the popup is created.
 */
#include "events/dice/LayerJigsawReward.h"

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "events/dice/JigsawPopupTitle.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerJigsawShop.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/PendingRewards.h"

namespace {

constexpr DicePopupFrame kFrame{1922, "tf_alt_document", 200, 0, 35, 80, 100};
constexpr int kTextEntry = 202;
constexpr int kButtonEntry = 212;
constexpr int kIconHolderEntry = 622;
constexpr int kShopNameEntry = 1934;
constexpr int kTitleRow = 9;
constexpr int kTextRow = 11;
constexpr int kButtonRow = 10;
constexpr int kCoinsFace = 1;

} // namespace

bool LayerJigsawReward::init()
{
    if (!initWithFrame(kFrame)) {
        return false;
    }
    engine::Node* content = panel();
    showJigsawTitle(content, kTitleRow);
    setLabelText(childByEntry<engine::ui::Text*>(content, kTextEntry), TextTable::getString(kJigsawTextTable, kTextRow));
    if (engine::ui::Widget* button = bindButton(childByEntry(content, kButtonEntry), 0)) {
        setLabelText(dynamic_cast<engine::ui::Text*>(button->getChildByName("text")),
                     TextTable::getString(kJigsawTextTable, kButtonRow));
    }
    const int face = LayerJigsawEvent::rewardIndex;
    // Without a valid face the popup still opens, but _item stays kItemNone: there is no icon, and
    // a tap only closes it.
    if (face < 0 || face >= LayerJigsawEvent::kFaces) {
        return true;
    }
    _item = static_cast<GameItem>(LayerJigsawEvent::rewardItems[static_cast<std::size_t>(face)]);
    // Coins come as 2000, any other item as a single one.
    _amount = _item == kItemCoins ? kCoins : 1;
    if (_item == LayerJigsawEvent::kPieceItem && LayerJigsawEvent::countPieces() >= LayerJigsawEvent::kPieces) {
        // Nothing is left to reveal: the piece is paid as the coins face.
        LayerJigsawEvent::rewardIndex = kCoinsFace;
        // Replacing the item here also steers the tap: onButtonTouch() then takes the flight
        // branch and does not ask the screen for a piece.
        _item = kItemCoins;
        _amount = kCoins;
    }
    _icon = ItemInventory::itemRewardNode(_item, _amount, 0, false);
    if (_icon != nullptr) {
        if (engine::Node* holder = childByEntry(content, kIconHolderEntry)) {
            holder->addChild(_icon);
        } else {
            addChild(_icon);
        }
    }
    return true;
}

void LayerJigsawReward::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || _claimed || isClosing()) {
        return;
    }
    // Set before any payment, so a second release of the button cannot pay again.
    _claimed = true;
    engine::Node* parent = getParent();
    if (_item == LayerJigsawEvent::kPieceItem) {
        auto* screen = parent != nullptr ? dynamic_cast<LayerJigsawEvent*>(parent->getChildByName(
                                               stringTableEntry(LayerJigsawEvent::kNodeNameEntry)))
                                         : nullptr;
        if (screen != nullptr) {
            screen->revealRandomPiece();
        }
    } else if (_item != kItemNone) {
        playSound("tf_sel_room");
        // A prize the roll owes is paid at the tap and the flight only shows it; otherwise it is
        // owed from the flight's start, which credits it as it lands, or as it goes.
        const bool owed = _owed != nullptr;
        if (owed) {
            // Paid before the flight starts, and the flight is then told not to credit (!owed is
            // false), so 2000 owed coins are added once and not twice.
            _owed->payRest();
            _owed.reset();
        }
        // The icon's position is relative to its holder, so the holder converts it to world space;
        // without an attached icon the flight starts from the world origin.
        const engine::Vec2 world = _icon != nullptr && _icon->getParent() != nullptr
                                       ? _icon->getParent()->convertToWorldSpace(_icon->getPosition())
                                       : engine::Vec2();
        // The popup closes right after this, so the flight is given the parent, which does not go
        // away with the popup.
        engine::Node* flightParent = parent != nullptr ? parent : this;
        ItemInventory::showItemFlyEffect(_item, flightParent, flightParent->convertToNodeSpace(world),
                                         flightParent->convertToNodeSpace(ItemCoins::endPos), _amount, 1.0f, !owed);
    }
    close();
}

void LayerJigsawReward::onClosed()
{
    LayerJigsawEvent::show3dDie();
    engine::Node* parent = getParent();
    if (LayerJigsawEvent::dice() > 0 || parent == nullptr) {
        return;
    }
    // Posted after the 3D notice above, so the request for the 2D die is the last one sent when
    // the shop is due.
    LayerJigsawEvent::show2dDie();
    const std::string name = stringTableEntry(kShopNameEntry);
    // The name check keeps a second shop from being stacked on one that is already there.
    if (parent->getChildByName(name) == nullptr) {
        if (LayerJigsawShop* shop = LayerJigsawShop::create()) {
            parent->addChild(shop, 0, name);
        }
    }
}
