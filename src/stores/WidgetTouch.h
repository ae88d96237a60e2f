#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Node;
class Ref;
} // namespace engine

// The press look every button of the home and level widgets shares: pressed, the button shrinks
// to 0.9 and turns grey; released or cancelled, it comes back. Returns true for the release,
// the one touch event that acts.
bool applyPressFeedback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

// Only the grey tint, for the buttons that keep their size when pressed.
bool applyPressTint(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

// Binds a widget child's touch events to `callback`; nothing when the child is missing or not a
// widget. Returns the widget or null.
engine::ui::Widget* bindTouch(engine::Node* node, const engine::ui::Widget::ccWidgetTouchCallback& callback);
