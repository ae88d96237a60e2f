#pragma once

#include "engine/ui/Widget.h"
#include "stores/WidgetTouch.h"

// The dice events' screens handle all their buttons in one onButton that switches on the tag.
// Binds a button of the screen's own layout to it with that tag; null when the node is none.
template <typename Screen>
engine::ui::Widget* bindScreenButton(engine::Node* node, int tag, Screen* screen)
{
    engine::ui::Widget* button = bindTouch(
        node, [screen](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { screen->onButton(sender, type); });
    if (button != nullptr) {
        button->setTag(tag);
    }
    return button;
}
