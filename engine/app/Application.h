#pragma once

namespace engine {

// The one application object of the process. The game derives its launch handler from it; the
// host creates that object once, calls launch() before the first frame, and then
// enterBackground() and enterForeground() as the app goes away and comes back.
//
// launch() asks for the drawing-context attributes, then runs applicationDidFinishLaunching once
// and keeps its answer: calling it again changes nothing. The background and foreground calls
// alternate: each one reaches its hook only after a successful launch and only when it changes
// where the app is (a second background call in a row is dropped). Touches that are down when
// the app leaves are cancelled before its hook runs: the window that had them is gone.
// Everything runs on the main thread.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The live application object, or null.
    static Application* getInstance();

    // The game's hooks.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The host's calls.
    bool launch();
    void enterBackground();
    void enterForeground();

    bool isLaunched() const { return _launched; }
    bool isInBackground() const { return _inBackground; }

private:
    bool _launchAsked = false;
    bool _launched = false;
    bool _inBackground = false;
};

} // namespace engine
