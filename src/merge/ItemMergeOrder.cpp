/*
 * Fills one row of an orders list from the order at the row's index, and pays out an order's
 * reward. attachToLayout() has to come first: it hangs this node on the row's layout node and
 * finds the widgets that refresh() writes to. A changed index shows after the next refresh(),
 * which looks the order up afresh. payReward() works from the order passed in and uses the row
 * just as the place the reward picture flies from.
 */
#include "merge/ItemMergeOrder.h"

#include <string>

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeOrders.h"
#include "merge/MergeBoard.h"
#include "merge/MergeItemModel.h"
#include "merge/MergePayouts.h"
#include "stores/GameItem.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kNameEntry = 3655;
constexpr int kButtonEntry = 2287;
constexpr int kSprite1Entry = 3662;
constexpr int kSprite2Entry = 2787;
constexpr int kHeld1Entry = 3664;
constexpr int kHeld2Entry = 3665;
constexpr int kRewardEntry = 622;
constexpr int kFindText = 443;
constexpr int kClaimText = 437;
const engine::Color3B kMissing(255, 0, 0);
const engine::Color3B kHeld(0, 65, 255);
constexpr int kIconOffset = 15;
constexpr int kFlyZOrder = 10;
constexpr float kFlyDelay = 0.01f;
constexpr float kFlySeconds = 1.0f;
constexpr float kFlyEndScale = 0.3f;
constexpr float kTallTargetLift = 160.0f;

// Red stands for none held and blue for at least one: a count of 0 is written in (255, 0, 0), a
// count of 2 in (0, 65, 255).
void showCount(engine::ui::Text* label, int count)
{
    if (label == nullptr) {
        return;
    }
    setLabelText(label, std::to_string(count));
    label->setTextColor(count < 1 ? engine::Color4B(kMissing, 255) : engine::Color4B(kHeld, 255));
}

} // namespace

ItemMergeOrder::~ItemMergeOrder() = default;

void ItemMergeOrder::attachToLayout(engine::Node* node, int orderIndex)
{
    // The index is kept even when there is no node; the widget pointers then stay as they were,
    // which is null on a fresh row.
    rowNode = node;
    order = orderIndex;
    if (node == nullptr) {
        return;
    }
    // The layout node becomes the parent, so this object stays in the scene together with the
    // widgets it points to.
    node->addChild(this, 0, stringTableEntry(kNameEntry));
    rowButton = childByEntry<engine::ui::Widget*>(node, kButtonEntry);
    buttonLabel = textLabelOf(rowButton);
    itemSprite1 = childByEntry<engine::Sprite*>(node, kSprite1Entry);
    itemSprite2 = childByEntry<engine::Sprite*>(node, kSprite2Entry);
    heldText1 = childByEntry<engine::ui::Text*>(node, kHeld1Entry);
    heldText2 = childByEntry<engine::ui::Text*>(node, kHeld2Entry);
    rewardHolder = childByEntry(node, kRewardEntry);
}

void ItemMergeOrder::setOrder(int orderIndex)
{
    order = orderIndex;
}

const MergeOrderData* ItemMergeOrder::orderData() const
{
    // The sign is tested before the cast, because -1 turned into an unsigned size would be huge.
    // With three orders, indexes 0 to 2 give an order, while -1 and 3 give null.
    if (order < 0 || static_cast<std::size_t>(order) >= LayerMergeOrders::datas.size()) {
        return nullptr;
    }
    return &LayerMergeOrders::datas[static_cast<std::size_t>(order)];
}

void ItemMergeOrder::refresh()
{
    const MergeOrderData* shown = orderData();
    setVisibleIf(rowNode, shown != nullptr);
    if (shown == nullptr) {
        return;
    }
    showCount(heldText1, shown->heldCount1);
    showCount(heldText2, shown->heldCount2);
    setLabelTextById(buttonLabel, shown->isHeld() ? kClaimText : kFindText);
    if (itemSprite1 != nullptr) {
        itemSprite1->setSpriteFrame(MergeItemModel::imageName(shown->itemType1, shown->itemLevel1));
    }
    if (itemSprite2 != nullptr) {
        itemSprite2->setSpriteFrame(MergeItemModel::imageName(shown->itemType2, shown->itemLevel2));
    }
    if (rewardHolder != nullptr) {
        // The old icon goes first; otherwise repeated refreshes would stack icons in the holder.
        rewardHolder->removeAllChildren();
        if (engine::Node* icon = ItemInventory::itemIconNode(static_cast<GameItem>(shown->rewardItem),
                                                             shown->rewardCount, kIconOffset, true)) {
            rewardHolder->addChild(icon);
        }
    }
}

void ItemMergeOrder::payReward(const MergeOrderData& paid)
{
    LayerMergeEvent* owner = MergeBoard::instance != nullptr ? MergeBoard::instance->owner() : nullptr;
    const engine::Vec2 startWorld =
        rewardHolder != nullptr ? rewardHolder->convertToWorldSpaceAR(engine::Vec2::ZERO) : engine::Vec2::ZERO;
    // The picture is added to the event layer, so both ends of its flight have to be in that
    // layer's coordinates, not in the row's.
    const engine::Vec2 start = owner != nullptr ? owner->convertToNodeSpace(startWorld) : startWorld;
    const engine::Vec2 target = owner != nullptr ? owner->coinTarget(isTallScreen() ? kTallTargetLift : 0.0f) : start;
    const auto kind = static_cast<GameItem>(paid.rewardItem);
    // Coins leave the method here with their amount and route handed over; the rest deals with
    // other items.
    if (kind == kItemCoins) {
        payCoinsWithFly(owner, start, target, paid.rewardCount);
        return;
    }
    // Paid now; what flies is its picture.
    if (paid.paysCopiers() && MergeBoard::instance != nullptr) {
        // The level counts up from kItemReward29: that item number gives level 1, the following
        // number level 2. A count of 3 makes three separate calls.
        for (int i = 0; i < paid.rewardCount; ++i) {
            MergeBoard::instance->addItem(kMergeCopier, paid.rewardItem - kItemReward29 + 1);
        }
    }
    // The reward is booked before the checks for a layer and an icon, so a lack of either costs
    // just the animation.
    ItemInventory::addItem(kind, paid.rewardCount);
    if (owner == nullptr) {
        return;
    }
    engine::Node* icon = ItemInventory::itemIconNode(kind, paid.rewardCount, kIconOffset, true);
    if (icon == nullptr) {
        return;
    }
    icon->setPosition(start);
    // The icon stays hidden through the short delay and the sound, until Show runs at the start of
    // the flight.
    icon->setVisible(false);
    owner->addChild(icon, kFlyZOrder);
    engine::BezierConfig path;
    path.endPosition = target;
    path.controlPoint_1 = ItemInventory::controlPointRight(start, target);
    path.controlPoint_2 = ItemInventory::controlPointRight(start, target);
    // The flight and the shrinking to 0.3 run side by side for one second, then the icon removes
    // itself, so nothing has to keep track of it.
    icon->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFlyDelay), engine::CallFunc::create([] { playSound("tf_sel_room"); }),
        engine::Show::create(),
        engine::Spawn::create(engine::BezierTo::create(kFlySeconds, path), engine::ScaleTo::create(kFlySeconds, kFlyEndScale),
                              nullptr),
        engine::RemoveSelf::create(), nullptr));
}
