/*
 * Gives buttons a grey look while pressed and attaches touch callbacks to nodes that may not be
 * widgets. Both functions check the type with dynamic_cast, so a null or unsuitable node gives
 * false or null instead of a crash.
 */
#include "stores/WidgetTouch.h"

#include "engine/scene/Node.h"

namespace {

const engine::Color3B kPressedColor(180, 180, 180);

} // namespace

bool applyPressTint(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    using TouchType = engine::ui::Widget::TouchEventType;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) {
        return false;
    }
    switch (type) {
    case TouchType::BEGAN:
        node->setColor(kPressedColor);
        return false;
    case TouchType::ENDED:
    case TouchType::CANCELED:
        // Release and cancel both restore the colour, but only a release inside reports true; a
        // cancelled touch must not trigger the button.
        node->setColor(engine::Color3B::WHITE);
        return type == TouchType::ENDED;
    case TouchType::MOVED:
        break;
    }
    return false;
}

engine::ui::Widget* bindTouch(engine::Node* node, const engine::ui::Widget::ccWidgetTouchCallback& callback)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    if (widget != nullptr) {
        widget->addTouchEventListener(callback);
    }
    return widget;
}
