#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class EventListenerTouchOneByOne;
class Event;
class Touch;

namespace ui {

// Where a widget's image comes from: a file found through the search paths, or a frame of the
// sprite-frame cache.
enum class TextureResType { LOCAL = 0, PLIST = 1 };

// The base of every UI widget: the enabled, touch-enabled, bright and highlighted states, the
// custom property text of the layout file, and touch handling.
//
// Touch rules. A touch-enabled widget owns a one-by-one touch listener at scene-graph priority
// (front-most first). It claims a touch that begins inside it when it is enabled, visible with
// all its ancestors, inside every clipping panel above it, and not under a parent that is
// paused; with swallowing on (the default) nothing behind it sees that touch. A press whose
// widget is hidden, paused, put under a paused parent or taken out of the scene ends CANCELED. Everything else
// lets the touch through: a disabled full-screen widget is transparent to touches.
// A claimed touch is reported to the touch-event callback as BEGAN, MOVED (every move), then
// ENDED when it is released inside the widget, or CANCELED when it is released outside (a press
// dragged off), cancelled by the system, or taken over by a scroll view it lies in. The
// highlighted (pressed) state follows whether the touch is inside.
// The widget's own reaction (a button's press look) happens before the callback; the click
// callback follows the ENDED event.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    enum class BrightStyle { NONE = -1, NORMAL = 0, HIGHLIGHT = 1 };
    using ccWidgetTouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ccWidgetClickCallback = std::function<void(Ref* sender)>;

    ENGINE_CREATE_FUNC(Widget)

    // Disabling also turns bright off (the disabled look) and ends a press in progress.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return _brightStyle; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    // Scroll views and panels above a widget see its touches (see ScrollView).
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }

    void addTouchEventListener(const ccWidgetTouchCallback& callback) { _touchEventCallback = callback; }
    void addClickEventListener(const ccWidgetClickCallback& callback) { _clickEventCallback = callback; }

    // False under a paused parent: such a widget takes no touch, and a press in progress is
    // cancelled.
    bool acceptsTouches() const override;

    // Content rectangle in the widget's own coordinates, edges included.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // False when a clipping panel above the widget does not contain the point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

    // The text the layout file gives the widget as its custom property (the label fit box "W*H").
    void setCustomProperty(const std::string& text) { _customProperty = text; }
    const std::string& getCustomProperty() const { return _customProperty; }
    // The widget's own size follows its content (image or text) when ignored; else it is the
    // size set from outside.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }

    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    // Ends the press in progress so that its release is reported as CANCELED (a scroll view
    // taking over a drag).
    void cancelPress();

    // Touch callbacks of the widget's listener; public for composite widgets that forward.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A touch of a descendant widget, seen by its ancestors first-come (default: passed further up).
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

protected:
    Widget() = default;
    ~Widget() override;
    bool init() override;

    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // The size the widget's content asks for (an image's, a text's).
    virtual Size getContentAdaptSize() const { return getContentSize(); }
    void updateSizeFromContent();
    void propagateTouchEvent(TouchEventType event, Touch* touch);
    Widget* getWidgetParent() const;

private:
    void pushDownEvent();
    void moveEvent();
    void releaseUpEvent();
    void cancelUpEvent();

    bool _enabled = true;
    bool _touchEnabled = false;
    bool _swallowTouches = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _propagateTouchEvents = true;
    bool _ignoreSize = true;
    bool _pressCancelled = false;
    BrightStyle _brightStyle = BrightStyle::NONE;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    ccWidgetTouchCallback _touchEventCallback;
    ccWidgetClickCallback _clickEventCallback;
    std::string _customProperty;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;
};

} // namespace ui
} // namespace engine
