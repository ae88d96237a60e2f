#pragma once

#include "common/NodeUtilities.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
class Ref;
} // namespace engine

// The buttons of the widgets use the popups' press look (buttonTouchReleased); these keep their
// size and only turn grey while pressed. True on the release that acts.
bool applyPressTint(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

// Binds a widget child's touch events to `callback`; nothing when the child is missing or not a
// widget. Returns the widget or null.
engine::ui::Widget* bindTouch(engine::Node* node, const engine::ui::Widget::ccWidgetTouchCallback& callback);

// Binds the touch events of a button that `widget` owns (one of its own children: it goes with
// the widget) to `widget->onButtonTouch`.
template <typename Handler>
engine::ui::Widget* bindButtonTouch(engine::Node* node, Handler* widget)
{
    return bindTouch(node, [widget](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        widget->onButtonTouch(sender, type);
    });
}

// The same for a button of the screen's layout that the widget is bound to: the layout is not the
// widget's and may outlive it, so the handler holds the widget.
template <typename Handler>
engine::ui::Widget* bindLayoutButtonTouch(engine::Node* node, Handler* widget)
{
    return bindTouch(node, holding(widget, [](Handler* self, engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        self->onButtonTouch(sender, type);
    }));
}
