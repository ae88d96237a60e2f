/*
 * Runs one storage cell, which either holds an owned slot or offers a slot for coins. Which of the
 * two it is depends on comparing the cell's index with LayerMergeStorage::slotCount(), and
 * refresh() and the touch handler make the same comparison. The contents live in the shared
 * storage arrays, not in the cell, so takeOut() and doBuy() change the storage first and then
 * refresh the view. init() has to find the widgets before setSlotIndex() gives the cell something
 * to show.
 */
#include "merge/ItemMergeStorageSlot.h"

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "merge/MergeLayouts.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeInfo.h"
#include "merge/LayerMergeStorage.h"
#include "merge/LayerMergeStore.h"
#include "merge/MergeBoard.h"
#include "merge/MergeItemModel.h"
#include "merge/MergeTipsBanner.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 3546;
constexpr int kSlotButtonEntry = 50;
constexpr int kBuyButtonEntry = 893;
constexpr int kInfoButtonEntry = 2710;
constexpr int kSpriteEntry = 582;
constexpr int kBuyLabelEntry = 3042;
constexpr int kBuyLabelText = 422;
constexpr int kBoardFullText = 423;
constexpr float kTakeOutSeconds = 0.3f;
constexpr float kSpriteRestScale = 0.7f;
constexpr const char* kInfoName = "LayerMergeInfomation";
constexpr const char* kShopName = "LayerMergeStore";

// The item a slot holds, or no item for an empty slot or a strange saved pair.
MergeItem slotItem(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= LayerMergeStorage::types.size()) {
        return {};
    }
    return MergeItemModel::validOrEmpty(LayerMergeStorage::types[static_cast<std::size_t>(index)],
                                        LayerMergeStorage::levels[static_cast<std::size_t>(index)]);
}

// Null while no board exists; the callers then open no popup.
engine::Node* popupHolder()
{
    return MergeBoard::instance != nullptr ? MergeBoard::instance->popupHolder() : nullptr;
}

} // namespace

ItemMergeStorageSlot::~ItemMergeStorageSlot() = default;

bool ItemMergeStorageSlot::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    _layoutNode = addLayoutAtFirstFrame(this, kLayoutEntry, _timeline);

    auto touch = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); };
    // The buy and info buttons are looked up inside the slot button. The three share one handler,
    // which tells them apart by the tags set below.
    _slotButton = bindTouch(childByEntry(_layoutNode, kSlotButtonEntry), touch);
    _buyButton = bindTouch(childByEntry(_slotButton, kBuyButtonEntry), touch);
    _infoButton = bindTouch(childByEntry(_slotButton, kInfoButtonEntry), touch);
    for (auto [button, tag] : {std::pair{_slotButton, kSlotTag}, {_buyButton, kBuyTag}, {_infoButton, kInfoTag}}) {
        if (button != nullptr) {
            button->setTag(tag);
        }
    }
    _itemSprite = childByEntry<engine::Sprite*>(_slotButton, kSpriteEntry);
    _priceLabel = textLabelOf(_buyButton);
    setLabelTextById(childByEntry<engine::ui::Text*>(_buyButton, kBuyLabelEntry), kBuyLabelText);
    return true;
}

void ItemMergeStorageSlot::setSlotIndex(int index)
{
    _slotIndex = index;
    refresh();
}

void ItemMergeStorageSlot::refresh()
{
    const int count = LayerMergeStorage::slotCount();
    // Owned slots are numbered from 0 to count - 1: with 5 owned, index 4 shows its contents and
    // index 5 shows its price.
    if (_slotIndex >= count) {
        setVisibleIf(_buyButton, true);
        setVisibleIf(_itemSprite, false);
        setVisibleIf(_infoButton, false);
        setLabelText(_priceLabel, TextTable::formatThousands(LayerMergeStorage::slotPrice(_slotIndex)));
        return;
    }
    setVisibleIf(_buyButton, false);
    const MergeItem item = slotItem(_slotIndex);
    const bool holds = !item.isEmpty();
    setVisibleIf(_infoButton, holds);
    setVisibleIf(_itemSprite, holds);
    if (holds && _itemSprite != nullptr) {
        _itemSprite->setSpriteFrame(MergeItemModel::imageName(item.type, item.level));
    }
    if (_slotButton != nullptr) {
        // An owned but empty slot has nothing to take out, so its button is switched off.
        _slotButton->setEnabled(holds);
    }
}

void ItemMergeStorageSlot::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case kInfoTag:
        if (engine::Node* holder = popupHolder()) {
            const MergeItem item = slotItem(_slotIndex);
            LayerMergeInfo* info = LayerMergeInfo::create();
            holder->addChild(info, 1, kInfoName);
            info->setItem(item.type, item.level);
        }
        break;
    case kBuyTag:
        doBuy();
        break;
    case kSlotTag:
        // A tap on the cell itself follows what the cell shows: past the owned slots it buys,
        // otherwise it takes the item out.
        if (_slotIndex >= LayerMergeStorage::slotCount()) {
            doBuy();
        } else {
            takeOut();
        }
        break;
    default:
        break;
    }
}

void ItemMergeStorageSlot::takeOut()
{
    // The storage is loaded again first, so the tap acts on the stored contents and not on what
    // the sprite happens to show.
    LayerMergeStorage::loadContents();
    const MergeItem item = slotItem(_slotIndex);
    if (item.isEmpty() || MergeBoard::instance == nullptr) {
        return;
    }
    {
        // The item moves in one saved step: never on the board and in the slot at once.
        engine::UserDefault::Batch batch;
        // The board is tried before the slot is cleared. When it takes no item, the method leaves
        // with the slot untouched and the item is kept.
        if (!MergeBoard::instance->addItem(item.type, item.level)) {
            MergeTipsBanner::showTip(getStringById(kBoardFullText));
            return;
        }
        LayerMergeStorage::clearSlot(_slotIndex);
        // The owned items come from the board and the storage: the slot is empty now.
        MergeBoard::instance->saveBoard();
    }
    playSound("tf_blo_smtp");
    if (_itemSprite != nullptr) {
        // The slot is already empty while the sprite shrinks, so a second tap in these 0.3 seconds
        // finds no item and does nothing. The scale has to be put back to 0.7 at the end, or the
        // next item shown in this cell would be drawn at size zero.
        _itemSprite->runAction(engine::Sequence::create(engine::ScaleTo::create(kTakeOutSeconds, 0.0f),
                                                        engine::CallFunc::create([this] {
                                                            _itemSprite->setScale(kSpriteRestScale);
                                                            refresh();
                                                        }),
                                                        nullptr));
    }
}

// Expects a slot that is not owned yet: refresh() hides the buy button on owned slots, and the
// slot tap compares the index with the slot count before calling.
void ItemMergeStorageSlot::doBuy()
{
    // At the last slot there is nothing more to sell.
    if (_slotIndex >= LayerMergeStorage::kMostSlots || LayerMergeStorage::slotCount() >= LayerMergeStorage::kMostSlots) {
        return;
    }
    const int price = LayerMergeStorage::slotPrice(_slotIndex);
    // Coins equal to the price are enough: at a price of 100, 100 coins buy the slot and 99 open
    // the shop.
    if (ItemCoins::coins() < price) {
        if (engine::Node* holder = popupHolder()) {
            holder->addChild(LayerMergeStore::create(), 0, kShopName);
        }
        return;
    }
    playSound("tf_win_pet");
    {
        // Payment and new slot share one batch, which ends with this block, before the contents
        // are loaded again.
        engine::UserDefault::Batch batch;
        ItemCoins::addCoins(-price);
        LayerMergeStorage::addSlots(1);
    }
    // slotItem() treats an index past the loaded arrays as empty, so the contents are loaded for
    // the larger count before refresh() looks the new slot up.
    LayerMergeStorage::loadContents();
    refresh();
}
