/*
 * Runs one booster button of the level screen. attachToLayout finds the widgets in a loaded
 * layout, subscribes to the count notice and draws the first state. From then on refresh works out
 * the whole look again from ItemInventory, after each notice and each handled tap, so no count or
 * price is stored here. A tap either passes the item's slot to the board or asks for the coin
 * store.
 */
#include "level_flow/ItemLevelBooster.h"

#include <string>

#include "board/LayerBubbleBoard.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "level_flow/LayerBoosterBar.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kBodyEntry = 2;
constexpr int kButtonEntry = 50;
constexpr int kIconEntry = 88;
constexpr int kPriceEntry = 86;
constexpr int kCountEntry = 87;
constexpr int kGlowNameEntry = 92;
constexpr int kGlowLayoutEntry = 55;
constexpr int kGlowLoopEnd = 200;
constexpr float kGlowScale = 0.8f;
constexpr int kGlowZ = -1;
constexpr const char* kCountNotice = "booster_count_change";

constexpr std::uint8_t kLockedOpacity = 128;
constexpr std::uint8_t kLockedGrey = 200;
// The unlimited mark: an eight lying on its side.
constexpr const char* kUnlimitedMark = "8";
constexpr float kUnlimitedMarkRotation = 90.0f;

struct ItemSlot {
    GameItem item;
    int slot;
};
// Pairs each item with the slot the board is told to arm. An item missing here gets kNoBooster,
// and useBooster then does nothing.
constexpr ItemSlot kSlots[] = {
    {kItemLevelBooster, LayerBoosterBar::kRainbowBall}, {kItemBlueBall, LayerBoosterBar::kBlueBall},
    {kItemBarBooster3, LayerBoosterBar::kBirdBall},     {kItemBarBooster4, LayerBoosterBar::kFireBall},
    {kItemBarBooster5, LayerBoosterBar::kMagicBall},
};

} // namespace

int ItemLevelBooster::slotOfItem(GameItem item)
{
    for (const ItemSlot& entry : kSlots) {
        if (entry.item == item) {
            return entry.slot;
        }
    }
    return LayerBoosterBar::kNoBooster;
}

ItemLevelBooster::~ItemLevelBooster()
{
    // The observer added in attachToLayout captures `this`; left registered, the next notice would
    // call into a destroyed object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void ItemLevelBooster::attachToLayout(engine::Node* holder, engine::Node* parent, GameItem item)
{
    // Both members must be set before the refresh at the end, which looks up the item and may hang
    // the glow on the holder.
    _item = item;
    _holder = holder;
    addToHolder(parent, this);
    engine::Node* body = childByEntry(holder, kBodyEntry);
    // The layout is nested: button and price box sit under the body, the icon under the button,
    // and the count box directly under the holder. The search for the icon therefore has to follow
    // this line.
    _button = bindLayoutButtonTouch(childByEntry(body, kButtonEntry), this);
    _icon = childByEntry(_button, kIconEntry);
    _priceBox = childByEntry(body, kPriceEntry);
    _priceText = textLabelOf(_priceBox);
    _countBox = childByEntry(holder, kCountEntry);
    _countText = textLabelOf(_countBox);
    engine::NotificationCenter::getInstance()->addObserver(this, kCountNotice,
                                                           [this](engine::Ref*) { onBoosterCountChanged(); });
    // Draws the current state at once; otherwise the button would keep the layout's own look until
    // the first notice.
    refresh();
}

void ItemLevelBooster::refresh()
{
    const int count = ItemInventory::itemCount(_item);
    // The lock outranks everything below: a locked item shows neither count nor price, even when
    // some are owned, and its button is disabled.
    if (!ItemInventory::isUnlocked(_item)) {
        if (_icon != nullptr) {
            _icon->setOpacity(kLockedOpacity);
            _icon->setColor(engine::Color3B(kLockedGrey, kLockedGrey, kLockedGrey));
        }
        setVisibleIf(_countBox, false);
        setVisibleIf(_priceBox, false);
        if (_button != nullptr) {
            _button->setEnabled(false);
        }
        return;
    }
    if (_button != nullptr) {
        // The same widgets serve every state, so an item unlocked since the last refresh needs the
        // disabled button and the grey icon undone here.
        _button->setEnabled(true);
    }
    if (_icon != nullptr) {
        _icon->setOpacity(255);
        _icon->setColor(engine::Color3B::WHITE);
    }
    // Tested before the count, so an unlimited item shows the mark whatever number is owned, and
    // never a price.
    if (ItemInventory::isUnlimited(_item)) {
        setVisibleIf(_countBox, true);
        setVisibleIf(_priceBox, false);
        if (_countText != nullptr) {
            _countText->setString(kUnlimitedMark);
            _countText->setRotation(kUnlimitedMarkRotation);
        }
        // The glow stays once lit, also after the unlimited time ends.
        const std::string glowName = stringTableEntry(kGlowNameEntry);
        // refresh runs many times; finding the glow by its name keeps each run from adding another
        // one.
        if (_holder != nullptr && _holder->getChildByName(glowName) == nullptr) {
            engine::Node* glow = engine::CSLoader::createNode(stringTableEntry(kGlowLayoutEntry));
            glow->setScale(kGlowScale);
            _holder->addChild(glow, kGlowZ, glowName);
            playLayoutTimeline(glow, kGlowLayoutEntry, 0, kGlowLoopEnd, true);
        }
        return;
    }
    if (_countText != nullptr) {
        // Undoes the quarter turn of the unlimited mark, or the number would lie on its side once
        // the unlimited time is over.
        _countText->setRotation(0.0f);
    }
    // The two boxes exclude each other: a count of 1 shows the count, a count of 0 the price.
    setVisibleIf(_countBox, count >= 1);
    setVisibleIf(_priceBox, count < 1);
    if (count >= 1) {
        if (_countText != nullptr) {
            _countText->setString(std::to_string(count));
        }
    } else if (_priceText != nullptr) {
        _priceText->setString(TextTable::formatThousands(ItemInventory::boosterPrice(_item)));
    }
}

void ItemLevelBooster::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Other touch phases end here, so one tap is not handled several times.
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    // Nothing is paid here: the ball is paid for when it is fired.
    if (ItemInventory::isUnlimited(_item) || ItemInventory::itemCount(_item) > 0 ||
        ItemCoins::coins() >= ItemInventory::boosterPrice(_item)) {
        // An unlimited or owned booster gets here whatever the coins are. Otherwise the coins must
        // cover the price, and an exact match is enough: 500 coins for a price of 500.
        useBooster();
    } else {
        // Reached when none is owned and the coins fall short; no ball is armed.
        playSound("tf_win_pet");
        engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
    }
    refresh();
}

void ItemLevelBooster::useBooster()
{
    const int slot = slotOfItem(_item);
    // Without a board there is nothing to arm, so the tap has no effect beyond the refresh.
    if (slot != LayerBoosterBar::kNoBooster && LayerBubbleBoard::instance != nullptr) {
        LayerBubbleBoard::instance->useBooster(slot);
    }
}

void ItemLevelBooster::onBoosterCountChanged()
{
    // The notice's argument is dropped by the observer, so a button cannot tell which item changed
    // and simply reads its own count again.
    refresh();
}
