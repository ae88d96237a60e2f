#pragma once

namespace engine {

// What the drawing context is asked for: bits per channel, depth and stencil, multisampling.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

// The application object of the game: the host's native start creates one and hands it to the
// engine, which calls it once when the app has finished launching, whenever the app goes to the
// background or comes back, and once before the drawing context is made. One at a time.
class Application {
public:
    // The application that lives now, or null.
    static Application* getInstance() { return _instance; }
    virtual ~Application();

    // Fills the attributes with setGLContextAttrs; the defaults stand otherwise.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static void setGLContextAttrs(const GLContextAttrs& attrs) { _glContextAttrs = attrs; }
    static GLContextAttrs getGLContextAttrs() { return _glContextAttrs; }

    // The engine's start of the app: the context attributes first, then the launch. Returns the
    // launch's result.
    bool run();

protected:
    Application();

private:
    inline static Application* _instance = nullptr;
    inline static GLContextAttrs _glContextAttrs{};
};

} // namespace engine
