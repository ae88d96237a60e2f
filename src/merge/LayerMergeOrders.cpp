/*
 * Shows the current orders of the merge event, lets the player buy new ones for coins and hands in
 * items for rewards. init() binds the rows once and refresh() then lays them out from the loaded
 * orders. refresh() runs again after a purchase, after an order is fulfilled and when the timer
 * notices a new period. Touches arrive in one handler and are sorted by tag. Purchases and
 * fulfilments are saved in a batch, so payment and gain reach the saved game together.
 */
#include "merge/LayerMergeOrders.h"

#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hub/LayerGuide.h"
#include "merge/ItemMergeOrder.h"
#include "merge/LayerMergeStorage.h"
#include "merge/LayerMergeStore.h"
#include "merge/MergeBoard.h"
#include "merge/MergeTipsBanner.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kBackToBoardSound = "tf_con_deduction";
constexpr const char* kTickKey = "mergeOrdersTick";
constexpr const char* kPeriodEndKey = "merge_order_end";
constexpr const char* kShopName = "LayerMergeStore";
constexpr int kLayoutEntry = 3641;
constexpr int kOpenLastFrame = 20;
constexpr int kPanelEntry = 2;
constexpr int kBoxEntry = 3;
constexpr int kCloseEntry = 4;
constexpr int kRefreshEntry = 1735;
constexpr int kRefreshText = 442;
constexpr int kFirstLabelEntry = 1038;
constexpr int kFirstLabelText = 439;
constexpr int kSecondLabelEntry = 2712;
constexpr int kSecondLabelText = 441;
constexpr int kTitleText = 440;
constexpr int kCountdownEntry = 594;
constexpr int kScrollEntry = 6;
constexpr int kRowPrefixEntry = 3654;
constexpr int kRowItemEntry = 3655;
constexpr int kBoardFullText = 423;
// Equal to the 20 opening frames at 60 frames a second, so the guide is not asked for earlier.
constexpr float kRowGuideDelay = 1.0f / 3.0f;
// Position of row 0 when there are as many orders as rows; refresh() counts down from here.
constexpr float kTopRowY = 1338.0f;
constexpr float kRowPitch = 204.18f;
constexpr float kContentExtra = 22.0f;
constexpr int kCloseTag = 0;
constexpr int kRefreshTag = 1;
// Rows take the tags from here up: row 1 has tag 3, and onButtonTouch() subtracts 2 again. New
// button tags must stay below this or beyond the last row.
constexpr int kFirstRowTag = 2;

} // namespace

LayerMergeOrders::~LayerMergeOrders() = default;

bool LayerMergeOrders::init()
{
    if (!initPopup(kLayoutEntry, kOpenLastFrame)) {
        return false;
    }
    engine::Node* box = childByEntries(root(), {kPanelEntry, kBoxEntry});
    auto bind = [this](engine::Node* node, int tag) { return bindButton(node, tag); };
    closeButton = bind(childByEntry(box, kCloseEntry), kCloseTag);
    refreshButton = bind(childByEntry(box, kRefreshEntry), kRefreshTag);
    setLabelTextById(textLabelOf(refreshButton), kRefreshText);
    setLabelTextById(childByEntry<engine::ui::Text*>(box, kFirstLabelEntry), kFirstLabelText);
    setLabelTextById(childByEntry<engine::ui::Text*>(box, kSecondLabelEntry), kSecondLabelText);
    showTitle(box, kTitleText);
    countdownText = childByEntry<engine::ui::Text*>(box, kCountdownEntry);
    scrollView = childByEntry<engine::ui::ScrollView*>(box, kScrollEntry);
    if (scrollView != nullptr) {
        scrollView->setScrollBarWidth(0.0f);
    }
    const std::string rowPrefix = stringTableEntry(kRowPrefixEntry);
    for (int i = 0; i < kRows; ++i) {
        engine::Node* rowNode = scrollView != nullptr ? scrollView->getChildByName(rowPrefix + std::to_string(i)) : nullptr;
        rows[static_cast<std::size_t>(i)] = rowNode;
        ItemMergeOrder* item = ItemMergeOrder::create();
        // The row starts without an order; refresh() at the end of init() assigns the real one.
        item->attachToLayout(rowNode, ItemMergeOrder::kNoOrder);
        bind(item->button(), kFirstRowTag + i);
    }
    schedule([this](float dt) { onTimerTick(dt); }, 1.0f, kTickKey);
    refresh();
    runAction(engine::Sequence::create(engine::DelayTime::create(kRowGuideDelay), engine::CallFunc::create([this] {
        // Looked up when the delay is over, not when the popup opens, so the guide layer of that
        // moment counts.
        if (LayerGuide::instance != nullptr) {
            LayerGuide::instance->tryShowRegisterOrderStubGuide(rows[1]);
        }
    }),
                                       nullptr));
    return true;
}

// Gives null for an index out of range, a row the layout lacks, or a child that is not an
// ItemMergeOrder, so callers must check the result.
ItemMergeOrder* LayerMergeOrders::row(int i) const
{
    if (i < 0 || i >= kRows || rows[static_cast<std::size_t>(i)] == nullptr) {
        return nullptr;
    }
    return dynamic_cast<ItemMergeOrder*>(childByEntry(rows[static_cast<std::size_t>(i)], kRowItemEntry));
}

void LayerMergeOrders::refresh()
{
    const int orders = orderCount();
    // Asked before loadOrders() because it can start a new period, and the rows should then show
    // that period's orders.
    const int left = secondsLeft();
    loadOrders();
    if (scrollView != nullptr && rows[0] != nullptr && rows[1] != nullptr) {
        // The distance is measured from the rows themselves. It survives repeated calls, since the
        // loop below moves the rows by equal steps. Three orders at 204.18 give a content height
        // of 612.54 + 22 = 634.54.
        const float pitch = rows[0]->getPositionY() - rows[1]->getPositionY();
        scrollView->setInnerContainerSize({scrollView->getInnerContainerSize().width,
                                           pitch * static_cast<float>(orders) + kContentExtra});
    }
    for (int i = 0; i < kRows; ++i) {
        ItemMergeOrder* item = row(i);
        if (item == nullptr) {
            continue;
        }
        // The content gets shorter by one row for each order missing, and positions count from its
        // bottom, so the rows move down by the same amount. With one order fewer than rows, row 0
        // stands at 1338 - 204.18 = 1133.82.
        rows[static_cast<std::size_t>(i)]->setPositionY(kTopRowY - kRowPitch * static_cast<float>(kRows - orders) -
                                                        kRowPitch * static_cast<float>(i));
        // Rows beyond the loaded list get no order: with two orders, rows 0 and 1 are filled and
        // the others emptied.
        item->setOrder(static_cast<std::size_t>(i) < datas.size() ? i : ItemMergeOrder::kNoOrder);
        item->refresh();
    }
    setLabelText(countdownText, formatCountdown(left));
}

void LayerMergeOrders::onTimerTick(float /*dt*/)
{
    // secondsLeft() can move the stored end, so the value is read before and after the call; a
    // difference means a new period has begun.
    const int before = engine::UserDefault::getInstance()->getIntegerForKey(kPeriodEndKey, 0);
    const int left = secondsLeft();
    if (engine::UserDefault::getInstance()->getIntegerForKey(kPeriodEndKey, 0) != before) {
        // A new period brought new orders: the rows show them before they can be used.
        refresh();
        // refresh() has already set the countdown.
        return;
    }
    setLabelText(countdownText, formatCountdown(left));
}

void LayerMergeOrders::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Taps during the closing animation are dropped, so no order can be paid from a popup on its
    // way out.
    if (!buttonTouchReleased(sender, type) || isClosing()) {
        return;
    }
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == kCloseTag) {
        closePopup();
        return;
    }
    playSound("tf_win_pet");
    if (tag == kRefreshTag) {
        buyNewOrders();
    } else if (tag >= kFirstRowTag && tag < kFirstRowTag + kRows) {
        fulfil(tag - kFirstRowTag);
    }
}

void LayerMergeOrders::buyNewOrders()
{
    // Without enough coins nothing is charged and the store opens instead, on the board's popup
    // holder or, without a board, beside this popup on its parent.
    if (ItemCoins::coins() < kRefreshPrice) {
        engine::Node* holder = MergeBoard::instance != nullptr ? MergeBoard::instance->popupHolder() : getParent();
        if (holder != nullptr) {
            holder->addChild(LayerMergeStore::create(), 0, kShopName);
        }
        return;
    }
    {
        // Price and new orders are saved as one step, so a kill in between cannot take the coins
        // alone. The block ends the batch before the rows are redrawn.
        engine::UserDefault::Batch batch;
        ItemCoins::addCoins(-kRefreshPrice);
        generateOrders();
    }
    refresh();
}

// Checks everything first and only then takes items: the order must exist, both items must be
// held, and a reward of copiers needs room on the board. An early return therefore costs the
// player nothing.
void LayerMergeOrders::fulfil(int index)
{
    // The held counts are worked out anew from what the board and the storage hold right now.
    MergeBoard::recountOwnedItems();
    recountHeldItems();
    // A row without an order has an index past the end of the list.
    if (index < 0 || static_cast<std::size_t>(index) >= datas.size()) {
        return;
    }
    // A copy: taking the items saves the board, whose notice rebuilds the list of orders.
    const MergeOrderData order = datas[static_cast<std::size_t>(index)];
    if (!order.isHeld()) {
        closePopup(80, 100, kBackToBoardSound);
        return;
    }
    // Without a board there is nowhere to put copiers, so that case gets the same tip as a full
    // board.
    if (order.paysCopiers() && (MergeBoard::instance == nullptr || !MergeBoard::instance->canPlaceItems(order.rewardCount))) {
        MergeTipsBanner::showTip(getStringById(kBoardFullText));
        return;
    }
    {
        // The two items go and the reward is paid in one saved step.
        engine::UserDefault::Batch batch;
        for (const MergeItem item : {MergeItem{order.itemType1, order.itemLevel1}, MergeItem{order.itemType2, order.itemLevel2}}) {
            // The board is tried first and the storage only when the board had no such item. An
            // order for the same item twice takes one per round, perhaps one from each place.
            if (!MergeBoard::takeItemOfKind(item.type, item.level)) {
                LayerMergeStorage::removeItem(item.type, item.level);
            }
        }
        if (ItemMergeOrder* item = row(index)) {
            item->payReward(order);
        }
    }
    // The counts from before the items were taken are out of date, so they are renewed before the
    // rows are drawn.
    MergeBoard::recountOwnedItems();
    recountHeldItems();
    refresh();
}
