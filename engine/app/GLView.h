#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// What the drawing context is made with. The game's application object sets them in
// its initGLContextAttrs (GLView::setGLContextAttrs); the host reads them before it makes the
// window.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

enum class ResolutionPolicy {
    // Each axis stretched on its own to fill the frame: no border, no crop.
    EXACT_FIT,
    // Uniform scale filling the frame; the overflowing axis is cropped.
    NO_BORDER,
    // Uniform scale showing all of the design size; the other axis gets borders.
    SHOW_ALL,
    // The design height fills the frame; the width follows the frame's aspect.
    FIXED_HEIGHT,
    // The design width fills the frame; the height follows the frame's aspect.
    FIXED_WIDTH,
    UNKNOWN,
};

// Stands in for the window: a frame size in pixels and the design resolution the game lays out
// in. Nothing is drawn; the view only maps between screen pixels and design units.
class GLView : public Ref {
public:
    static GLView* create(const std::string& name);
    static GLView* createWithRect(const std::string& name, const Rect& rect, float frameZoomFactor = 1.0f);

    // The attributes the next window is made with; one set for the process.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return _name; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }
    float getFrameZoomFactor() const { return _frameZoomFactor; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size after the policy (FIXED_* change one side to match the frame).
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // The part of the design area that is on screen, and where it starts.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Where the design area lies in the frame, in pixels.
    const Rect& getViewPortRect() const { return _viewPortRect; }

    // Screen pixels (origin top-left) to design units (origin bottom-left), and back.
    Vec2 screenToWorld(const Vec2& screen) const;
    Vec2 worldToScreen(const Vec2& world) const;

    // Touches from the window, in screen pixels, dispatched at once (main thread only; other
    // threads queue through the event dispatcher).
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);

    // The window was asked to close (Director::end).
    void end() { _ended = true; }
    bool isEnded() const { return _ended; }

private:
    GLView() = default;
    void updateDesignResolution();

    std::string _name;
    Size _frameSize{720.0f, 1280.0f};
    float _frameZoomFactor = 1.0f;
    Size _requestedDesignSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::UNKNOWN;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    Rect _viewPortRect;
    bool _ended = false;
};

} // namespace engine
