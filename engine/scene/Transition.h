#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

class LayerColor;

// A scene that stands between two scenes for `duration` seconds and then lets the director run
// the incoming one. Hooks run in this order: outgoing onExitTransitionDidStart, incoming onEnter
// (both when the transition starts), then at its end outgoing onExit and incoming
// onEnterTransitionDidFinish. Touches are off while it runs. The two scenes are not its
// children: a renderer draws getOutScene() or getInScene() and then the transition's own
// children on top.
class TransitionScene : public Scene {
public:
    // Shows the outgoing scene for `duration`, then switches.
    static TransitionScene* create(float duration, Scene* scene);

    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }
    // Whether the incoming scene is the one to draw now.
    bool isInSceneShown() const { return _inSceneShown; }

    // Asks the director to run the incoming scene (at the end of this frame).
    void finish();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    TransitionScene() = default;
    ~TransitionScene() override;
    bool initWithDuration(float duration, Scene* scene);
    // Starts what the transition shows; it calls finish() when done.
    virtual void startTransition();
    void showInScene() { _inSceneShown = true; }

    Scene* _inScene = nullptr;
    Scene* _outScene = nullptr;
    float _duration = 0.0f;

private:
    bool _inSceneShown = false;
    bool _finished = false;
    bool _sendCleanupToOutScene = true;
};

// Fades to a colour over the first half, switches scenes, fades back in over the second half.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);

    LayerColor* getOverlay() const { return _overlay; }

protected:
    TransitionFade() = default;
    void startTransition() override;

private:
    Color3B _color;
    LayerColor* _overlay = nullptr;
};

} // namespace engine
