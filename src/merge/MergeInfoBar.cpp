/*
 * Shows the selected board item in one of four panels (empty, bubble copy, normal item, copier)
 * and handles the sell, buy and info buttons. setItem stores the item with its cell and refresh
 * picks the panel; a one-second timer calls refresh again, which keeps a bubble copy's countdown
 * moving and lets go of an item that has vanished. Selling and buying change the coins and the
 * board within one saved batch, then have the build list recounted, because the owned items have
 * changed.
 */
#include "merge/MergeInfoBar.h"

#include <string>

#include "common/NodeUtilities.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeInfo.h"
#include "merge/LayerMergeStore.h"
#include "merge/MergeBoard.h"
#include "merge/MergeBoardItem.h"
#include "merge/MergeBuildButton.h"
#include "merge/MergePayouts.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTimelineEntry = 3720;
constexpr int kContentEntry = 2;
constexpr int kEmptyPanelEntry = 3723;
constexpr int kEmptyTitleEntry = 2400;
constexpr int kEmptyHintEntry = 3741;
constexpr int kEmptyTitleText = 390;
constexpr int kEmptyHintText = 391;
constexpr int kBubblePanelEntry = 926;
constexpr int kBubbleHolderEntry = 117;
constexpr int kBuyButtonEntry = 893;
constexpr int kCountdownEntry = 594;
constexpr int kTitleEntry = 2589;
constexpr int kDescriptionEntry = 3729;
constexpr int kBubbleDescriptionText = 395;
constexpr int kNormalPanelEntry = 3726;
constexpr int kTopLevelEntry = 3733;
constexpr int kSellLabelEntry = 3734;
constexpr int kSellLabelText = 393;
constexpr int kSellPriceEntry = 2429;
constexpr int kSellButtonEntry = 3730;
constexpr int kSellButtonText = 394;
constexpr int kCopierPanelEntry = 3727;
constexpr int kInfoButtonEntry = 2710;
constexpr int kNextLevelText = 392;
constexpr int kTopLevelText = 469;
// The copier's level is added to this number: level 1 reads text 447, level 2 text 448.
constexpr int kFirstCopierText = 446;
constexpr const char* kTickKey = "mergeInfoBarTick";
constexpr const char* kInfoName = "LayerMergeInfomation";
constexpr const char* kShopName = "LayerMergeStore";

std::string itemTitle(int type, int level)
{
    return MergeItemModel::typeName(type) + " lv." + std::to_string(level);
}

} // namespace

MergeInfoBar::~MergeInfoBar() = default;

// Binds the bar to widgets that belong to the screen's layout and adds the bar itself to the
// parent. The panels are looked up first, then the widgets inside each of them.
void MergeInfoBar::attachToLayout(engine::Node* layoutNode, engine::Node* parent)
{
    _layoutNode = layoutNode;
    _parent = parent;
    if (layoutNode != nullptr) {
        _timeline = engine::CSLoader::createTimeline(stringTableEntry(kTimelineEntry));
        layoutNode->runAction(_timeline.get());
        _timeline->gotoFrameAndPause(0);
    }
    if (parent != nullptr) {
        parent->addChild(this);
    }
    engine::Node* content = childByEntry(layoutNode, kContentEntry);
    // The buttons belong to the screen's layout: their handler holds the bar.
    auto touch = holding(this, [](MergeInfoBar* self, engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        self->onButtonTouch(sender, type);
    });

    _emptyPanel = childByEntry(content, kEmptyPanelEntry);
    setLabelTextById(childByEntry<engine::ui::Text*>(_emptyPanel, kEmptyTitleEntry), kEmptyTitleText);
    setLabelTextById(childByEntry<engine::ui::Text*>(_emptyPanel, kEmptyHintEntry), kEmptyHintText);

    _bubblePanel = childByEntry(content, kBubblePanelEntry);
    _bubbleHolder = childByEntry(_bubblePanel, kBubbleHolderEntry);
    if (engine::ui::Widget* buy = bindTouch(childByEntry(_bubbleHolder, kBuyButtonEntry), touch)) {
        // The three buttons share one handler, which tells them apart by this tag alone.
        buy->setTag(kBuyTag);
    }
    _bubblePrice = textLabelOf(_bubbleHolder);
    _countdown = childByEntry<engine::ui::Text*>(_bubbleHolder, kCountdownEntry);
    // The title and description entries have the same numbers in several panels, so each lookup
    // has to start from its own panel and not from the content node.
    _bubbleTitle = childByEntry<engine::ui::Text*>(_bubblePanel, kTitleEntry);
    _bubbleDescription = childByEntry<engine::ui::Text*>(_bubblePanel, kDescriptionEntry);
    setLabelTextLines(_bubbleDescription, kBubbleDescriptionText, 3);

    _normalPanel = childByEntry(content, kNormalPanelEntry);
    _normalTitle = childByEntry<engine::ui::Text*>(_normalPanel, kTitleEntry);
    _nextLevelText = childByEntry<engine::ui::Text*>(_normalPanel, kDescriptionEntry);
    _topLevelText = childByEntry<engine::ui::Text*>(_normalPanel, kTopLevelEntry);
    _sellLabel = childByEntry<engine::ui::Text*>(_normalPanel, kSellLabelEntry);
    setLabelTextById(_sellLabel, kSellLabelText);
    _sellPrice = childByEntry<engine::ui::Text*>(_normalPanel, kSellPriceEntry);
    if (engine::ui::Widget* sell = bindTouch(childByEntry(_normalPanel, kSellButtonEntry), touch)) {
        sell->setTag(kSellTag);
        setLabelTextById(textLabelOf(sell), kSellButtonText);
    }

    _copierPanel = childByEntry(content, kCopierPanelEntry);
    _copierTitle = childByEntry<engine::ui::Text*>(_copierPanel, kTitleEntry);
    _copierDescription = childByEntry<engine::ui::Text*>(_copierPanel, kDescriptionEntry);

    _infoButton = bindTouch(childByEntry(content, kInfoButtonEntry), touch);
    if (_infoButton != nullptr) {
        _infoButton->setTag(kInfoTag);
    }
    // Sets the first state at once; the timer's first tick comes a second later.
    refresh();
    schedule([this](float dt) { onTimerTick(dt); }, 1.0f, kTickKey);
}

// The cell is kept beside the item because sell removes the item by column and row. A null item
// brings up the empty panel.
void MergeInfoBar::setItem(MergeBoardItem* item, int column, int row)
{
    _item = item;
    _column = column;
    _row = row;
    refresh();
}

// The countdown shows whole seconds, so one refresh a second is enough for it.
void MergeInfoBar::onTimerTick(float /*dt*/)
{
    refresh();
}

void MergeInfoBar::refresh()
{
    // An item whose copy ran out, or that was taken away, reads as no item.
    if (_item != nullptr && _item->type() == kMergeNoItem) {
        _item = nullptr;
    }
    const bool hasItem = _item != nullptr;
    setVisibleIf(_emptyPanel, !hasItem);
    setVisibleIf(_infoButton, hasItem);
    // showItem, which otherwise sets these three panels, is not reached without an item, so they
    // are hidden here.
    if (!hasItem) {
        setVisibleIf(_bubblePanel, false);
        setVisibleIf(_normalPanel, false);
        setVisibleIf(_copierPanel, false);
        return;
    }
    showItem();
}

// Needs a non-null _item, which refresh has checked. Exactly one of the three item panels is
// switched on.
void MergeInfoBar::showItem()
{
    const int type = _item->type();
    const int level = _item->level();
    const std::string title = itemTitle(type, level);
    const bool copier = type == kMergeCopier;
    // A copier keeps its own panel whatever its bubble flag says, so the three conditions below
    // can't overlap.
    const bool bubble = !copier && _item->isBubble();
    setVisibleIf(_copierPanel, copier);
    setVisibleIf(_bubblePanel, bubble);
    setVisibleIf(_normalPanel, !copier && !bubble);
    if (copier) {
        setLabelText(_copierTitle, title);
        setLabelTextLines(_copierDescription, kFirstCopierText + level, 4);
        return;
    }
    if (bubble) {
        setLabelText(_bubbleTitle, title);
        setLabelText(_bubblePrice, TextTable::formatThousands(MergeItemModel::buyPrice(level)));
        const MergeCell cell = _item->cell();
        // The time left is looked up by cell, which is why the item's current cell is fetched at
        // each refresh.
        setLabelText(_countdown, std::to_string(MergeBoardItem::bubbleSecondsLeft(cell.column, cell.row)) + "s");
        return;
    }
    setLabelText(_normalTitle, title);
    // In a chain whose top is level 8, an item of level 7 announces "lv.8" as its next level,
    // while one of level 8 shows the top-level text instead.
    const bool atTop = level >= MergeItemModel::maxLevel(type);
    setVisibleIf(_nextLevelText, !atTop);
    setVisibleIf(_topLevelText, atTop);
    if (atTop) {
        setLabelTextLines(_topLevelText, kTopLevelText, 2);
    } else {
        setLabelTextLinesFromString(_nextLevelText,
                                    getStringById(kNextLevelText) + " lv." + std::to_string(level + 1) + " " +
                                        MergeItemModel::typeName(type),
                                    1);
    }
    // The price depends on the level alone, not on the chain. sell asks the same function, so the
    // amount paid is the amount shown.
    setLabelText(_sellPrice, TextTable::formatThousands(MergeItemModel::sellPrice(level)));
}

void MergeInfoBar::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    // Sounds for each accepted release, even when the action below then finds nothing to do.
    playSound("tf_win_pet");
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case kInfoTag:
        // The info screen gets the type and level as they are now; without an item or a parent to
        // hold it, none is opened.
        if (_item != nullptr && _parent != nullptr) {
            LayerMergeInfo* info = LayerMergeInfo::create();
            _parent->addChild(info, 1, kInfoName);
            info->setItem(_item->type(), _item->level());
        }
        break;
    case kSellTag:
        sell();
        break;
    case kBuyTag:
        buyBubble();
        break;
    default:
        break;
    }
}

// Pays the price of the selected item and takes it off the board. A bubble copy is refused, as it
// is not owned until it is bought.
void MergeInfoBar::sell()
{
    if (_item == nullptr || _board == nullptr || _item->isBubble()) {
        return;
    }
    const int price = MergeItemModel::sellPrice(_item->level());
    // Taken while the item still stands in its cell: the coins fly from here, and the item is
    // removed further down.
    const engine::Vec2 start = _item->convertToWorldSpaceAR(engine::Vec2::ZERO);
    {
        // The price and the item's going are one saved step.
        engine::UserDefault::Batch batch;
        auto* owner = _board->owner();
        engine::Node* flyParent = owner != nullptr ? static_cast<engine::Node*>(owner) : nullptr;
        const engine::Vec2 target = owner != nullptr ? owner->coinTarget() : engine::Vec2::ZERO;
        // The start point is converted into the space of the node that carries the flying coins.
        // Without an owner it stays a world point and the target is zero, but the price is passed
        // on all the same.
        payCoinsWithFly(flyParent, flyParent != nullptr ? flyParent->convertToNodeSpace(start) : start, target, price);
        _board->removeItemAt(_column, _row);
    }
    // Let go before refresh, so the bar turns to the empty panel at once.
    _item = nullptr;
    refresh();
    MergeBuildButton::recollectFinishedItems();
}

// Turns a bubble copy into an owned item for coins, or opens the shop when there are too few.
void MergeInfoBar::buyBubble()
{
    // Checked again at the touch, since the panel is brought up to date once a second and the copy
    // may have run out in between.
    if (_item == nullptr || !_item->isBubble()) {
        return;
    }
    const int price = MergeItemModel::buyPrice(_item->level());
    // The exact amount is enough: at a price of 50, 50 coins buy the item, while 49 open the shop
    // and nothing is spent.
    if (ItemCoins::coins() < price) {
        engine::Node* holder = _board != nullptr ? _board->popupHolder() : _parent;
        if (holder != nullptr) {
            holder->addChild(LayerMergeStore::create(), 0, kShopName);
        }
        return;
    }
    {
        // Groups the payment and the freed item into one saved step, so that neither is stored
        // without the other.
        engine::UserDefault::Batch batch;
        ItemCoins::addCoins(-price);
        _item->popBubble();
        if (_board != nullptr) {
            // The freed item now counts among the owned ones.
            _board->saveBoard();
        }
    }
    // The item stays selected but is no bubble copy any more, so this changes the buy panel for
    // the normal one with its sell button.
    refresh();
    MergeBuildButton::recollectFinishedItems();
}
