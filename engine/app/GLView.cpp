/*
 * Maps between the window's pixels and the game's design units. A change of frame size or design
 * size recomputes the scales, the effective design size and the viewport together, and the
 * coordinate conversions read those. Touches take the same path: each point is converted with
 * screenToWorld and handed to the event dispatcher before the call returns.
 */
#include "engine/app/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

GLContextAttrs contextAttrs;

// The window's touches go straight through the dispatcher: a caller that injects a tap expects
// it handled when the call returns.
void injectTouches(const GLView& view, void (EventDispatcher::*inject)(int, float, float), int count,
                   const int ids[], const float xs[], const float ys[])
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (int i = 0; i < count; ++i) {
        // Converted one at a time, so if handling one touch changes the resolution, the next is
        // mapped with the new scales.
        Vec2 p = view.screenToWorld(Vec2(xs[i], ys[i]));
        (dispatcher->*inject)(ids[i], p.x, p.y);
    }
}

} // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs)
{
    contextAttrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs()
{
    return contextAttrs;
}

GLView* GLView::create(const std::string& name)
{
    GLView* view = new GLView();
    view->_name = name;
    view->autorelease();
    return view;
}

GLView* GLView::createWithRect(const std::string& name, const Rect& rect, float frameZoomFactor)
{
    GLView* view = create(name);
    // Only stored: neither the frame size nor the scales are multiplied by it. The rect's origin
    // is not used either.
    view->_frameZoomFactor = frameZoomFactor;
    view->setFrameSize(rect.size.width, rect.size.height);
    return view;
}

void GLView::setFrameSize(float width, float height)
{
    _frameSize = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    // A size that is not positive is ignored whole, so the earlier policy stays in force too.
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    // Kept apart from _designSize, because the FIXED_* policies rewrite one side of that. Each
    // recomputation starts from the request, so repeated frame changes do not build on each other.
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution()
{
    if (_requestedDesignSize.width <= 0.0f || _requestedDesignSize.height <= 0.0f || _frameSize.width <= 0.0f ||
        _frameSize.height <= 0.0f) {
        // Avoids dividing by zero; the previous scales and viewport stay as they were.
        return;
    }
    _designSize = _requestedDesignSize;
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    // Example: a 640x960 design in a 1280x2400 frame gives scales 2 and 2.5. NO_BORDER takes 2.5
    // for both, SHOW_ALL takes 2, FIXED_HEIGHT takes 2.5 and a width of 512, FIXED_WIDTH takes 2
    // and a height of 1200.
    switch (_policy) {
    case ResolutionPolicy::NO_BORDER:
        _scaleX = _scaleY = std::max(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::SHOW_ALL:
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        _scaleX = _scaleY;
        // Rounded up to whole units so the design area never falls short of the frame; the view
        // may then stick out by less than one unit.
        _designSize.width = std::ceil(_frameSize.width / _scaleX);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        _scaleY = _scaleX;
        _designSize.height = std::ceil(_frameSize.height / _scaleY);
        break;
    case ResolutionPolicy::EXACT_FIT:
    case ResolutionPolicy::UNKNOWN:
        break;
    }
    float viewWidth = _designSize.width * _scaleX;
    float viewHeight = _designSize.height * _scaleY;
    // Centred in the frame. The origin is negative where the view overflows: in the example
    // NO_BORDER is 1600 pixels wide, so x is -160.
    _viewPortRect = Rect((_frameSize.width - viewWidth) / 2.0f, (_frameSize.height - viewHeight) / 2.0f, viewWidth,
                         viewHeight);
}

Size GLView::getVisibleSize() const
{
    if (_designSize.width <= 0.0f) {
        return _frameSize;
    }
    if (_policy == ResolutionPolicy::NO_BORDER) {
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    }
    return _designSize;
}

Vec2 GLView::getVisibleOrigin() const
{
    if (_policy == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        // Half of what is cropped: in the example 512 of 640 units are visible, so x starts at 64.
        return Vec2((_designSize.width - visible.width) / 2.0f, (_designSize.height - visible.height) / 2.0f);
    }
    return Vec2::ZERO;
}

Vec2 GLView::screenToWorld(const Vec2& screen) const
{
    // The viewport offset is in pixels, so it comes off before the division. Nothing is clamped: a
    // point in a SHOW_ALL border maps outside the design area.
    float x = (screen.x - _viewPortRect.origin.x) / _scaleX;
    float yFromTop = (screen.y - _viewPortRect.origin.y) / _scaleY;
    float height = _designSize.height > 0.0f ? _designSize.height : _frameSize.height;
    return Vec2(x, height - yFromTop);
}

Vec2 GLView::worldToScreen(const Vec2& world) const
{
    float height = _designSize.height > 0.0f ? _designSize.height : _frameSize.height;
    return Vec2(world.x * _scaleX + _viewPortRect.origin.x, (height - world.y) * _scaleY + _viewPortRect.origin.y);
}

void GLView::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[])
{
    injectTouches(*this, &EventDispatcher::injectTouchBegan, count, ids, xs, ys);
}

void GLView::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[])
{
    injectTouches(*this, &EventDispatcher::injectTouchMoved, count, ids, xs, ys);
}

void GLView::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[])
{
    injectTouches(*this, &EventDispatcher::injectTouchEnded, count, ids, xs, ys);
}

void GLView::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[])
{
    injectTouches(*this, &EventDispatcher::injectTouchCancelled, count, ids, xs, ys);
}

} // namespace engine
