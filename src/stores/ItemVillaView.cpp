/*
 * Wires the villa view button into a layout and turns its touches into a notification.
 * attachToLayout has to run first, since it binds the button and gives it the tag that
 * onButtonTouch compares. The switch of view itself is left to whoever observes "show_villa_view".
 */
#include "stores/ItemVillaView.h"

#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "engine/input/NotificationCenter.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 703;
constexpr int kButtonEntry = 587;
constexpr int kViewTag = 0;
constexpr float kTallScreenDrop = 160.0f;

} // namespace

void ItemVillaView::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    playLayoutTimeline(layoutNode, kLayoutEntry, 0, 0, false);
    addToHolder(holder, this);
    if (engine::ui::Widget* button = bindLayoutButtonTouch(childByEntry(layoutNode, kButtonEntry), this)) {
        button->setTag(kViewTag);
    }
    // The drop is taken from the layout's current height, say 500 to 340, so a second attach of
    // the same layout would lower it again.
    if (layoutNode != nullptr && isTallScreen()) {
        layoutNode->setPositionY(layoutNode->getPositionY() - kTallScreenDrop);
    }
}

void ItemVillaView::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!applyPressTint(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node != nullptr && node->getTag() == kViewTag) {
        engine::NotificationCenter::getInstance()->postNotification("show_villa_view");
    }
}
