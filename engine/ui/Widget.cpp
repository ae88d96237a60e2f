/*
 * Turns raw touches into a widget's pressed look and its touch and click callbacks.
 * setTouchEnabled creates the listener that feeds the four onTouch methods: onTouchBegan decides
 * whether a touch is claimed, and the others update the highlight and report to the ancestor
 * widgets and then to the widget's own callback. _highlighted and _pressCancelled carry the press
 * from one call to the next, and a release clicks only if the first is set and the second is
 * clear. Looks change through setBright and setBrightStyle, which call the onPressStateChanged
 * hooks.
 */
#include "engine/ui/Widget.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

Widget::~Widget()
{
    // The listener's callbacks hold a bare pointer to this widget, so the listener must leave the
    // dispatcher before the widget is gone.
    if (_touchListener != nullptr) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener->release();
    }
}

bool Widget::init()
{
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setBrightStyle(BrightStyle::NORMAL);
    return true;
}

void Widget::setEnabled(bool enabled)
{
    _enabled = enabled;
    setBright(enabled);
    // The flag is cleared directly because setBright has just shown the disabled look, and
    // setHighlighted would show it a second time. With _pressCancelled set, a later move cannot
    // light the widget and the release reports CANCELED.
    if (!enabled && _highlighted) {
        _highlighted = false;
        _pressCancelled = true;
    }
}

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == _touchEnabled) {
        return;
    }
    _touchEnabled = enabled;
    if (enabled) {
        auto* listener = EventListenerTouchOneByOne::create();
        // The widget's own reference, given up when touch is turned off or in the destructor; it
        // keeps _touchListener valid for later setSwallowTouches calls.
        listener->retain();
        listener->setSwallowTouches(_swallowTouches);
        listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
        listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
        listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        _touchListener = listener;
    } else if (_touchListener != nullptr) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener->release();
        _touchListener = nullptr;
    }
}

void Widget::setSwallowTouches(bool swallow)
{
    _swallowTouches = swallow;
    if (_touchListener != nullptr) {
        _touchListener->setSwallowTouches(swallow);
    }
}

void Widget::setBright(bool bright)
{
    _bright = bright;
    if (bright) {
        // NONE makes the next call count as a change. If the style were still NORMAL,
        // setBrightStyle would return early and the disabled look would stay.
        _brightStyle = BrightStyle::NONE;
        setBrightStyle(BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style)
{
    if (_brightStyle == style) {
        return;
    }
    _brightStyle = style;
    if (style == BrightStyle::HIGHLIGHT) {
        onPressStateChangedToPressed();
    } else if (style == BrightStyle::NORMAL) {
        onPressStateChangedToNormal();
    }
}

void Widget::setHighlighted(bool highlighted)
{
    if (highlighted == _highlighted) {
        return;
    }
    _highlighted = highlighted;
    if (!_bright) {
        onPressStateChangedToDisabled();
    } else {
        setBrightStyle(highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    }
}

void Widget::ignoreContentAdaptWithSize(bool ignore)
{
    _ignoreSize = ignore;
    updateSizeFromContent();
}

void Widget::updateSizeFromContent()
{
    if (_ignoreSize) {
        // The default getContentAdaptSize returns the current size, so this changes nothing until
        // a subclass overrides it.
        setContentSize(getContentAdaptSize());
    }
}

bool Widget::hitTest(const Vec2& worldPoint) const
{
    const Size& size = getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const
{
    // The walk goes up to the root, since an outer panel can cut off a point that an inner one
    // contains.
    for (Node* parent = getParent(); parent != nullptr; parent = parent->getParent()) {
        auto* layout = dynamic_cast<Layout*>(parent);
        if (layout != nullptr && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) {
            return false;
        }
    }
    return true;
}

bool Widget::acceptsTouches() const
{
    for (const Node* parent = getParent(); parent != nullptr; parent = parent->getParent()) {
        if (parent->isPaused()) {
            return false;
        }
    }
    return true;
}

Widget* Widget::getWidgetParent() const
{
    for (Node* parent = getParent(); parent != nullptr; parent = parent->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(parent)) {
            return widget;
        }
    }
    return nullptr;
}

void Widget::cancelPress()
{
    if (_highlighted) {
        setHighlighted(false);
    }
    _pressCancelled = true;
}

bool Widget::onTouchBegan(Touch* touch, Event* event)
{
    _pressCancelled = false;
    _touchBeganPosition = touch->getLocation();
    // The dispatcher already skips widgets that are invisible or under an invisible parent.
    if (!_enabled || !_touchEnabled || !hitTest(_touchBeganPosition) ||
        !isClippingParentContainsPoint(_touchBeganPosition)) {
        return false;
    }
    setHighlighted(true);
    // The callback may disable or remove this widget: keep it for the rest of the call.
    retain();
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    pushDownEvent();
    release();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* event)
{
    _touchMovePosition = touch->getLocation();
    retain();
    // After cancelPress the finger may still be inside, and without this check the next move would
    // light the widget again. The MOVED reports go on either way.
    if (!_pressCancelled) {
        setHighlighted(hitTest(_touchMovePosition));
    }
    propagateTouchEvent(TouchEventType::MOVED, touch);
    moveEvent();
    release();
}

void Widget::onTouchEnded(Touch* touch, Event* event)
{
    _touchEndPosition = touch->getLocation();
    retain();
    // Ancestors come first because one of them may call cancelPress here and turn the release into
    // CANCELED.
    propagateTouchEvent(TouchEventType::ENDED, touch);
    // Read before the highlight is cleared below. If the last move was outside, _highlighted is
    // already false, so a press dragged off ends CANCELED and does not click.
    bool inside = _highlighted && !_pressCancelled && _enabled;
    setHighlighted(false);
    if (inside) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
    release();
}

void Widget::onTouchCancelled(Touch* touch, Event* event)
{
    retain();
    setHighlighted(false);
    propagateTouchEvent(TouchEventType::CANCELED, touch);
    cancelUpEvent();
    release();
}

void Widget::propagateTouchEvent(TouchEventType event, Touch* touch)
{
    // Only the touched widget's flag counts; the flags of the ancestors that pass the event on are
    // not consulted.
    if (!_propagateTouchEvents) {
        return;
    }
    if (Widget* parent = getWidgetParent()) {
        parent->interceptTouchEvent(event, this, touch);
    }
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    if (Widget* parent = getWidgetParent()) {
        parent->interceptTouchEvent(event, sender, touch);
    }
}

void Widget::pushDownEvent()
{
    if (_touchEventCallback) {
        _touchEventCallback(this, TouchEventType::BEGAN);
    }
}

void Widget::moveEvent()
{
    if (_touchEventCallback) {
        _touchEventCallback(this, TouchEventType::MOVED);
    }
}

void Widget::releaseUpEvent()
{
    if (_touchEventCallback) {
        _touchEventCallback(this, TouchEventType::ENDED);
    }
    if (_clickEventCallback) {
        _clickEventCallback(this);
    }
}

void Widget::cancelUpEvent()
{
    if (_touchEventCallback) {
        _touchEventCallback(this, TouchEventType::CANCELED);
    }
}

} // namespace engine::ui
