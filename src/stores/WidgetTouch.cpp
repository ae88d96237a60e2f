#include "stores/WidgetTouch.h"

#include "engine/Node.h"

namespace {

constexpr float kPressedScale = 0.9f;
const engine::Color3B kPressedColor(180, 180, 180);

using TouchType = engine::ui::Widget::TouchEventType;

bool applyPress(engine::Ref* sender, TouchType type, bool scale)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) {
        return type == TouchType::ENDED;
    }
    switch (type) {
    case TouchType::BEGAN:
        if (scale) {
            node->setScale(kPressedScale);
        }
        node->setColor(kPressedColor);
        return false;
    case TouchType::ENDED:
    case TouchType::CANCELED:
        if (scale) {
            node->setScale(1.0f);
        }
        node->setColor(engine::Color3B::WHITE);
        return type == TouchType::ENDED;
    case TouchType::MOVED:
        break;
    }
    return false;
}

} // namespace

bool applyPressFeedback(engine::Ref* sender, TouchType type)
{
    return applyPress(sender, type, true);
}

bool applyPressTint(engine::Ref* sender, TouchType type)
{
    return applyPress(sender, type, false);
}

engine::ui::Widget* bindTouch(engine::Node* node, const engine::ui::Widget::ccWidgetTouchCallback& callback)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    if (widget != nullptr) {
        widget->addTouchEventListener(callback);
    }
    return widget;
}
