/*
 * Ties a button in an existing layout to the order list kept by LayerMergeOrders. attachToLayout
 * finds the widgets, subscribes to board changes and does the first refresh. From then on each
 * notice runs refresh again, which reloads the orders, recounts the held items and sets the lock,
 * the dot and the guide from the result. A released tap opens the orders screen on the owner
 * layer.
 */
#include "merge/MergeOrdersButton.h"

#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "hub/LayerGuide.h"
#include "merge/LayerMergeOrders.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kBoardChangedNotice = "merge_plate_data_change";
constexpr const char* kButtonName = "ItemOrderIcon";
constexpr const char* kScreenName = "LayerMergeOrder";
constexpr int kTimelineEntry = 3657;
constexpr int kButtonEntry = 50;
constexpr int kRedDotEntry = 3659;
constexpr int kLockEntry = 1789;
constexpr int kFewestOrders = 3;
constexpr float kGuideDelay = 0.9f;
// Marks the waiting guide action on this node so that refresh can find it again.
constexpr int kGuideActionTag = 0x0DE5;

} // namespace

bool MergeOrdersButton::recountHeldItems()
{
    return LayerMergeOrders::recountHeldItems();
}

MergeOrdersButton::~MergeOrdersButton()
{
    // The observer's lambda holds a raw `this`, so it has to be gone before the node is.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void MergeOrdersButton::attachToLayout(engine::Node* layout, engine::Node* owner)
{
    layoutNode = layout;
    ownerLayer = owner;
    timeline = playLayoutTimeline(layout, kTimelineEntry, 0, 0, false);
    if (owner != nullptr) {
        owner->addChild(this, 0, kButtonName);
    }
    // The dot and the lock are looked up below the button, so the button has to be found first.
    button = bindLayoutButtonTouch(childByEntry(layout, kButtonEntry), this);
    redDot = childByEntry(button, kRedDotEntry);
    lockMark = childByEntry(button, kLockEntry);
    engine::NotificationCenter::getInstance()->addObserver(this, kBoardChangedNotice,
                                                          [this](engine::Ref*) { onBoardChanged(); });
    refresh();
}

void MergeOrdersButton::refresh()
{
    LayerMergeOrders::loadOrders();
    // The orders are loaded before this, so that the recount and the order count work on the
    // current list.
    const bool held = recountHeldItems();
    const bool open = LayerMergeOrders::orderCount() >= kFewestOrders;
    if (button != nullptr) {
        button->setEnabled(open);
    }
    setVisibleIf(lockMark, !open);
    setVisibleIf(redDot, open && held);
    // Board changes can call refresh many times within the delay; the tag lookup keeps a second
    // guide from being queued while one waits. Once the sequence has ended, a later refresh can
    // queue it again.
    if (open && getActionByTag(kGuideActionTag) == nullptr) {
        engine::Action* guide = engine::Sequence::create(engine::DelayTime::create(kGuideDelay),
                                                         engine::CallFunc::create([this] {
                                                             // Tested when the delay ends, not when the action is
                                                             // queued, because the instance can change in
                                                             // between.
                                                             if (LayerGuide::instance != nullptr) {
                                                                 LayerGuide::instance->tryCheapMergeOrderPlayerGuide(layoutNode);
                                                             }
                                                         }),
                                                         nullptr);
        guide->setTag(kGuideActionTag);
        runAction(guide);
    }
}

void MergeOrdersButton::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || ownerLayer == nullptr) {
        return;
    }
    playSound("tf_win_pet");
    ownerLayer->addChild(LayerMergeOrders::create(), 0, kScreenName);
}
