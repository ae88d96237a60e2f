#pragma once

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

// Runs the scenes and the frame. The host (or a test) calls mainLoop(dt) once per frame.
class Director {
public:
    static Director* getInstance();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view; }
    // The design size (720 x 1280 until a view with a design resolution is set).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Top-left origin (UI) to bottom-left origin (GL) in design units, and back.
    Vec2 convertToGL(const Vec2& uiPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    void setAnimationInterval(float seconds) { _animationInterval = seconds; }
    float getAnimationInterval() const { return _animationInterval; }

    // The first scene enters at once (its onEnter runs inside this call).
    void runWithScene(Scene* scene);
    // Switch at the end of the current frame (step 6). A TransitionScene can be passed.
    void replaceScene(Scene* scene);
    // The running scene stays alive (paused, not cleaned up) under the new one.
    void pushScene(Scene* scene);
    // Back to the scene under the running one; with none left the director ends.
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return _runningScene; }
    // The scene that the next switch will run, or null.
    Scene* getNextScene() const { return _nextScene; }
    std::size_t getSceneStackSize() const { return _scenesStack.size(); }
    bool isSendCleanupToScene() const { return _sendCleanupToScene; }

    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    // Ends at the next frame: the running scene exits and the view is told to close.
    void end() { _purgeRequested = true; }
    bool isEnded() const { return _ended; }

    // One frame, in this order:
    //   1. functions queued from other threads (Scheduler::performFunctionInMainThread), in
    //      queue order;
    //   2. touches and keys queued from other threads (EventDispatcher::queue*), in queue order;
    //   --- the frame's clock starts here ---
    //   3. actions, in the order they were started;
    //   4. per-frame updates: negative priorities first, then 0, then positive; ties in
    //      registration order;
    //   5. interval timers in the order they fall due inside the frame; equal times in
    //      scheduling order;
    //   6. the scene switch asked for during the frame (replace, push, pop, a transition's end);
    //   7. touches whose owner can no longer take them (hidden, paused, out of the scene) are
    //      cancelled for it;
    //   8. the autorelease pool drain (removed nodes nothing else holds go here).
    // Counting: what steps 3 to 8 start or restart (an action, a timer, a per-frame update, a
    // layout timeline, a skeleton animation) is first advanced in the next frame. Steps 1 and 2
    // come before the clock, like input a test injects between two frames: what they start is
    // first advanced in this frame. Either way a 1 s thing ends 60 frames after the frame that
    // started it. Steps 3 to 5 are skipped while the director is paused; nothing at all runs
    // while the animation is stopped (the app in the background).
    void mainLoop(float dt);
    unsigned int getTotalFrames() const { return _totalFrames; }
    float getDeltaTime() const { return _deltaTime; }

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // For tests: no scene, nothing scheduled or running, no listeners, empty caches, the pool
    // drained; running, unpaused and animating again. The view is kept.
    void reset();

private:
    Director();
    void setNextScene();
    void purge();
    void releaseScenes();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    GLView* _view = nullptr;

    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    std::vector<Scene*> _scenesStack;
    bool _sendCleanupToScene = false;

    float _animationInterval = 1.0f / 60.0f;
    bool _animating = true;
    bool _paused = false;
    bool _purgeRequested = false;
    bool _ended = false;
    unsigned int _totalFrames = 0;
    float _deltaTime = 0.0f;
};

} // namespace engine
