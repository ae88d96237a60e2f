#pragma once

#include <functional>

#include "engine/ui/Layout.h"

namespace engine::ui {

// A clipping view onto a larger inner container, which holds the view's children (addChild,
// getChildByName, getChildren and removeAllChildren act on the inner container).
//
// Positions: the inner container's corner sits at its position inside the view. Vertically,
// y = view height - inner height shows the top (0 %), y = 0 the bottom (100 %); horizontally
// x = 0 shows the left edge (0 %), x = view width - inner width the right edge (100 %).
// The inner container is never smaller than the view.
//
// Scrolling: a drag moves the inner container with the finger along the view's direction,
// bounded (no bounce, no inertia). A touch that begins on a widget inside the view still reaches
// that widget; once it has moved more than kChildFocusCancelOffset points from where it began,
// the view takes it over and the widget's press is cancelled (its release reports CANCELED).
// scrollTo* moves over a time with an ease-out (a cubic one when attenuated, else linear);
// jumpTo* and a time of 0 or less move at once.
//
// Events, in this order after every move of the inner container: SCROLL_TO_TOP / _BOTTOM /
// _LEFT / _RIGHT when an edge was just reached, then SCROLLING, then CONTAINER_MOVED.
// SCROLLING_BEGAN and SCROLLING_ENDED bracket a drag; AUTOSCROLL_ENDED ends a timed scroll.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
        CONTAINER_MOVED,
        SCROLLING_BEGAN,
        SCROLLING_ENDED,
        AUTOSCROLL_ENDED,
    };
    using ccScrollViewCallback = std::function<void(Ref* sender, EventType type)>;

    static constexpr float kChildFocusCancelOffset = 10.0f;
    static constexpr float kDefaultScrollBarWidth = 4.0f;

    ENGINE_CREATE_FUNC(ScrollView)

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    Layout* getInnerContainer() const { return _innerContainer; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Clamped into the scrollable range.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void scrollToTop(float timeInSec, bool attenuated);
    void scrollToBottom(float timeInSec, bool attenuated);
    void scrollToLeft(float timeInSec, bool attenuated);
    void scrollToRight(float timeInSec, bool attenuated);
    void scrollToPercentVertical(float percent, float timeInSec, bool attenuated);
    void scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float timeInSec, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);
    void stopAutoScroll();
    bool isAutoScrolling() const { return _autoScrolling; }
    bool isScrolling() const { return _dragging; }
    // 0 at the top (left), 100 at the bottom (right); 0 when nothing can scroll.
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    void setScrollBarEnabled(bool enabled) { _scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return _scrollBarEnabled; }
    void setScrollBarWidth(float width) { _scrollBarWidth = width; }
    float getScrollBarWidth() const { return _scrollBarWidth; }
    void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
    bool isBounceEnabled() const { return _bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { _inertiaEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return _inertiaEnabled; }

    void addEventListener(const ccScrollViewCallback& callback) { _eventCallback = callback; }

    // Children go to the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    Node* getChildByName(const std::string& name) const override;
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void setContentSize(const Size& size) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    void update(float dt) override;

protected:
    ScrollView() = default;
    bool init() override;

private:
    Vec2 clampPosition(const Vec2& position) const;
    float minX() const;
    float minY() const;
    void moveInnerTo(const Vec2& position);
    void startAutoScroll(const Vec2& destination, float timeInSec, bool attenuated);
    void handlePress(Touch* touch);
    void handleMove(Touch* touch);
    void handleRelease();
    void dispatch(EventType type);

    Layout* _innerContainer = nullptr;
    Direction _direction = Direction::VERTICAL;
    bool _scrollBarEnabled = true;
    float _scrollBarWidth = kDefaultScrollBarWidth;
    bool _bounceEnabled = false;
    bool _inertiaEnabled = true;
    ccScrollViewCallback _eventCallback;

    bool _tracking = false;
    bool _dragging = false;
    Vec2 _pressLocation;
    Vec2 _lastLocation;

    bool _autoScrolling = false;
    bool _autoScrollAttenuated = true;
    double _autoScrollElapsed = 0.0;
    double _autoScrollDuration = 0.0;
    Vec2 _autoScrollStart;
    Vec2 _autoScrollTarget;
};

} // namespace engine::ui
