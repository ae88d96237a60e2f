/*
 * Moves an inner container behind a clipping view, by finger, over time or at once. Child calls
 * are forwarded to that container, so they need init to have run. Touches arrive directly or, from
 * widgets inside, through interceptTouchEvent; both paths feed handlePress, handleMove and
 * handleRelease. Timed scrolls are set up in startAutoScroll and advanced by update. Drags, timed
 * scrolls and jumps end in moveInnerTo, which sets the position and reports the events.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Timing.h"
#include "engine/input/Touch.h"

namespace engine::ui {

bool ScrollView::init()
{
    if (!Layout::init()) {
        return false;
    }
    setClippingEnabled(true);
    _innerContainer = Layout::create();
    // The qualified call attaches the container to the view itself; the view's own addChild would
    // forward to the container and try to add it to itself.
    Node::addChild(_innerContainer, 1);
    setTouchEnabled(true);
    return true;
}

// ---- children live in the inner container

void ScrollView::addChild(Node* child)
{
    _innerContainer->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder)
{
    _innerContainer->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    _innerContainer->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name)
{
    _innerContainer->addChild(child, localZOrder, name);
}

Node* ScrollView::getChildByName(const std::string& name) const
{
    return _innerContainer->getChildByName(name);
}

const std::vector<Node*>& ScrollView::getChildren() const
{
    return _innerContainer->getChildren();
}

std::size_t ScrollView::getChildrenCount() const
{
    return _innerContainer->getChildrenCount();
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    if (child != nullptr && child->getParent() == _innerContainer) {
        _innerContainer->removeChild(child, cleanup);
    } else {
        Layout::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    _innerContainer->removeAllChildrenWithCleanup(cleanup);
}

// ---- geometry

void ScrollView::setContentSize(const Size& size)
{
    Layout::setContentSize(size);
    // The pointer is null until init creates the container. Applying the container's present size
    // again grows it to the new view if needed and brings its position back into range.
    if (_innerContainer != nullptr) {
        setInnerContainerSize(_innerContainer->getContentSize());
    }
}

void ScrollView::setInnerContainerSize(const Size& size)
{
    const Size& view = getContentSize();
    Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    // The top edge stays where it is, so a list that showed its top still does.
    Vec2 position = _innerContainer->getPosition();
    // With a view 300 high and an inner height of 1000 at y = -700, the top is at 300; growing to
    // 1200 gives y = 300 - 1200 = -900, again the top.
    float top = position.y + _innerContainer->getContentSize().height;
    _innerContainer->setContentSize(inner);
    position.y = top - inner.height;
    _innerContainer->setPosition(clampPosition(position));
}

const Size& ScrollView::getInnerContainerSize() const
{
    return _innerContainer->getContentSize();
}

void ScrollView::setInnerContainerPosition(const Vec2& position)
{
    moveInnerTo(clampPosition(position));
}

const Vec2& ScrollView::getInnerContainerPosition() const
{
    return _innerContainer->getPosition();
}

float ScrollView::minX() const
{
    return std::min(0.0f, getContentSize().width - _innerContainer->getContentSize().width);
}

float ScrollView::minY() const
{
    // A view height of 300 and an inner height of 1000 give -700. The cap at 0 keeps the lower
    // bound from passing the upper one, which std::clamp requires.
    return std::min(0.0f, getContentSize().height - _innerContainer->getContentSize().height);
}

Vec2 ScrollView::clampPosition(const Vec2& position) const
{
    return Vec2(std::clamp(position.x, minX(), 0.0f), std::clamp(position.y, minY(), 0.0f));
}

float ScrollView::getScrolledPercentVertical() const
{
    float range = -minY();
    // With a range of 700, y = -175 gives (-175 + 700) / 700 * 100 = 75. The range test avoids a
    // division by zero.
    return range <= 0.0f ? 0.0f : (_innerContainer->getPositionY() - minY()) / range * 100.0f;
}

float ScrollView::getScrolledPercentHorizontal() const
{
    float range = -minX();
    return range <= 0.0f ? 0.0f : -_innerContainer->getPositionX() / range * 100.0f;
}

void ScrollView::moveInnerTo(const Vec2& position)
{
    Vec2 old = _innerContainer->getPosition();
    // A drag held against an edge is clamped to the same position and so sends no move events.
    if (position == old) {
        return;
    }
    _innerContainer->setPosition(position);
    // The callback may remove the view.
    retain();
    // Edge events are tied to the axis that moved, so a sideways move along the top does not
    // report the top again. The exact comparison works because clamping returns the bound itself.
    if (position.y != old.y) {
        if (position.y == minY()) {
            dispatch(EventType::SCROLL_TO_TOP);
        }
        if (position.y == 0.0f) {
            dispatch(EventType::SCROLL_TO_BOTTOM);
        }
    }
    if (position.x != old.x) {
        if (position.x == 0.0f) {
            dispatch(EventType::SCROLL_TO_LEFT);
        }
        if (position.x == minX()) {
            dispatch(EventType::SCROLL_TO_RIGHT);
        }
    }
    dispatch(EventType::SCROLLING);
    dispatch(EventType::CONTAINER_MOVED);
    release();
}

void ScrollView::dispatch(EventType type)
{
    if (_eventCallback) {
        _eventCallback(this, type);
    }
}

// ---- timed scrolls and jumps

void ScrollView::startAutoScroll(const Vec2& destination, float timeInSec, bool attenuated)
{
    Vec2 target = clampPosition(destination);
    if (timeInSec <= 0.0f) {
        // A running scroll is stopped first, or update would pull the container away again.
        // Stopping this way sends no AUTOSCROLL_ENDED.
        stopAutoScroll();
        moveInnerTo(target);
        return;
    }
    _autoScrolling = true;
    _autoScrollAttenuated = attenuated;
    _autoScrollElapsed = 0.0;
    _autoScrollDuration = timeInSec;
    _autoScrollStart = _innerContainer->getPosition();
    _autoScrollTarget = target;
    scheduleUpdate();
}

void ScrollView::stopAutoScroll()
{
    if (_autoScrolling) {
        _autoScrolling = false;
        unscheduleUpdate();
    }
}

void ScrollView::update(float dt)
{
    if (!_autoScrolling) {
        return;
    }
    _autoScrollElapsed += dt;
    bool done = _autoScrollElapsed >= _autoScrollDuration - kTimeEpsilon;
    float t = done ? 1.0f : static_cast<float>(_autoScrollElapsed / _autoScrollDuration);
    // Halfway through, t = 0.5 gives 1 - 0.125 = 0.875 when attenuated and 0.5 when linear.
    float eased = _autoScrollAttenuated ? 1.0f - std::pow(1.0f - t, 3.0f) : t;
    // The last step takes the stored target instead of interpolating, so rounding cannot miss an
    // edge and its event.
    Vec2 position = done ? _autoScrollTarget : _autoScrollStart + (_autoScrollTarget - _autoScrollStart) * eased;
    retain();
    moveInnerTo(position);
    // A callback in moveInnerTo may have stopped the scroll, and then no end is reported. The flag
    // is cleared before the event, so a listener can start the next scroll from it.
    if (done && _autoScrolling) {
        stopAutoScroll();
        dispatch(EventType::AUTOSCROLL_ENDED);
    }
    release();
}

void ScrollView::scrollToTop(float timeInSec, bool attenuated)
{
    startAutoScroll(Vec2(_innerContainer->getPositionX(), minY()), timeInSec, attenuated);
}

void ScrollView::scrollToBottom(float timeInSec, bool attenuated)
{
    startAutoScroll(Vec2(_innerContainer->getPositionX(), 0.0f), timeInSec, attenuated);
}

void ScrollView::scrollToLeft(float timeInSec, bool attenuated)
{
    startAutoScroll(Vec2(0.0f, _innerContainer->getPositionY()), timeInSec, attenuated);
}

void ScrollView::scrollToRight(float timeInSec, bool attenuated)
{
    startAutoScroll(Vec2(minX(), _innerContainer->getPositionY()), timeInSec, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float timeInSec, bool attenuated)
{
    // With minY() at -700, 25 percent gives -700 + 175 = -525. Percents outside 0..100 are clamped
    // in startAutoScroll.
    float y = minY() - percent / 100.0f * minY();
    startAutoScroll(Vec2(_innerContainer->getPositionX(), y), timeInSec, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated)
{
    startAutoScroll(Vec2(percent / 100.0f * minX(), _innerContainer->getPositionY()), timeInSec, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float timeInSec, bool attenuated)
{
    startAutoScroll(Vec2(percent.x / 100.0f * minX(), minY() - percent.y / 100.0f * minY()), timeInSec, attenuated);
}

void ScrollView::jumpToTop()
{
    scrollToTop(0.0f, false);
}

void ScrollView::jumpToBottom()
{
    scrollToBottom(0.0f, false);
}

void ScrollView::jumpToLeft()
{
    scrollToLeft(0.0f, false);
}

void ScrollView::jumpToRight()
{
    scrollToRight(0.0f, false);
}

void ScrollView::jumpToPercentVertical(float percent)
{
    scrollToPercentVertical(percent, 0.0f, false);
}

void ScrollView::jumpToPercentHorizontal(float percent)
{
    scrollToPercentHorizontal(percent, 0.0f, false);
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent)
{
    scrollToPercentBothDirection(percent, 0.0f, false);
}

// ---- dragging

void ScrollView::handlePress(Touch* touch)
{
    stopAutoScroll();
    _tracking = true;
    _dragging = false;
    _pressLocation = touch->getLocation();
    // This stays at the press point until the drag begins, so the first step covers the whole
    // distance: a press at 100 and a move to 112 give 12 points.
    _lastLocation = _pressLocation;
}

void ScrollView::handleMove(Touch* touch)
{
    if (!_tracking || _direction == Direction::NONE) {
        return;
    }
    Vec2 location = touch->getLocation();
    if (!_dragging) {
        if (location.distance(_pressLocation) <= kChildFocusCancelOffset) {
            return;
        }
        _dragging = true;
        dispatch(EventType::SCROLLING_BEGAN);
    }
    // Both points are converted, so the view's own offset cancels out and the delta is in the
    // units of the container's position.
    Vec2 delta = convertToNodeSpace(location) - convertToNodeSpace(_lastLocation);
    _lastLocation = location;
    if (_direction == Direction::VERTICAL) {
        delta.x = 0.0f;
    } else if (_direction == Direction::HORIZONTAL) {
        delta.y = 0.0f;
    }
    moveInnerTo(clampPosition(_innerContainer->getPosition() + delta));
}

void ScrollView::handleRelease()
{
    // The flags are cleared before the event, so a listener already sees isScrolling() as false. A
    // tap that never became a drag sends nothing.
    bool wasDragging = _dragging;
    _tracking = false;
    _dragging = false;
    if (wasDragging) {
        dispatch(EventType::SCROLLING_ENDED);
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event)
{
    bool claimed = Widget::onTouchBegan(touch, event);
    if (claimed) {
        handlePress(touch);
    }
    return claimed;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event)
{
    // A listener may remove the view during these calls; the extra reference keeps it alive until
    // handleMove has finished.
    retain();
    Widget::onTouchMoved(touch, event);
    handleMove(touch);
    release();
}

void ScrollView::onTouchEnded(Touch* touch, Event* event)
{
    retain();
    Widget::onTouchEnded(touch, event);
    handleRelease();
    release();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event)
{
    retain();
    Widget::onTouchCancelled(touch, event);
    handleRelease();
    release();
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    switch (event) {
    case TouchEventType::BEGAN:
        handlePress(touch);
        break;
    case TouchEventType::MOVED:
        handleMove(touch);
        // This holds on every move of a drag, so cancelPress can reach the same sender repeatedly.
        if (_dragging && sender != this) {
            sender->cancelPress();
        }
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        handleRelease();
        break;
    }
}

} // namespace engine::ui
