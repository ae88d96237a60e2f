/*
 * Runs a scene that holds an outgoing and an incoming scene, passes them their enter and exit
 * hooks, and then asks the director to switch. onEnter() calls the virtual startTransition(),
 * whose action sequence ends in finish(); the director's change of scene then leads to onExit()
 * and cleanup(). Both scenes are retained from initialisation to destruction, so they outlive the
 * hooks sent to them.
 */
#include "engine/scene/Transition.h"

#include <climits>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* scene)
{
    auto* transition = new TransitionScene();
    if (transition->initWithDuration(duration, scene)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

// Also runs when initialisation fails early, with both pointers still null, hence the checks.
TransitionScene::~TransitionScene()
{
    if (_inScene != nullptr) {
        _inScene->release();
    }
    if (_outScene != nullptr) {
        _outScene->release();
    }
}

bool TransitionScene::initWithDuration(float duration, Scene* scene)
{
    if (scene == nullptr || !Scene::init()) {
        return false;
    }
    _duration = duration < 0.0f ? 0.0f : duration;
    _inScene = scene;
    _inScene->retain();
    _outScene = Director::getInstance()->getRunningScene();
    if (_outScene == nullptr) {
        // With no scene running, an empty one takes the outgoing role, so the hooks need no null
        // checks.
        _outScene = Scene::create();
    }
    _outScene->retain();
    // A transition from a scene to itself is refused. Both retains have happened by now, so the
    // destructor's two releases balance even then.
    return _inScene != _outScene;
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    // Read now and kept, because cleanup() needs it later, when the director's flag may describe
    // another change of scene.
    _sendCleanupToOutScene = Director::getInstance()->isSendCleanupToScene();
    getEventDispatcher()->setEnabled(false);
    _outScene->onExitTransitionDidStart();
    _inScene->onEnter();
    startTransition();
}

void TransitionScene::startTransition()
{
    // An override replaces this timer entirely and must itself lead to finish().
    runAction(Sequence::create(DelayTime::create(_duration), CallFunc::create([this] { finish(); }), nullptr));
}

void TransitionScene::finish()
{
    if (_finished) {
        return;
    }
    _finished = true;
    _inSceneShown = true;
    // The incoming scene may have asked for another scene while this ran (a screen that leaves at
    // once): that request wins, and this transition only ends as the next one's outgoing scene.
    Director* director = Director::getInstance();
    Scene* asked = director->getNextScene();
    if (director->getRunningScene() != this || (asked != nullptr && asked != this)) {
        return;
    }
    director->replaceScene(_inScene);
}

void TransitionScene::onExit()
{
    Scene::onExit();
    getEventDispatcher()->setEnabled(true);
    _outScene->onExit();
    // After a normal end, finish() has queued _inScene as the next scene, and its onEnter() has
    // already run, so only the finishing hook is due.
    if (Director::getInstance()->getNextScene() == _inScene) {
        _inScene->onEnterTransitionDidFinish();
    } else {
        // Replaced by yet another scene before the end: the incoming one never gets to run.
        _inScene->onExit();
        _inScene->cleanup();
    }
}

void TransitionScene::cleanup()
{
    Scene::cleanup();
    if (_sendCleanupToOutScene) {
        _outScene->cleanup();
    }
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    auto* transition = new TransitionFade();
    if (transition->initWithDuration(duration, scene)) {
        // Set before the transition is entered, since startTransition() builds the overlay from
        // it.
        transition->_color = color;
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

void TransitionFade::startTransition()
{
    _overlay = LayerColor::create(Color4B(_color, 0));
    // The highest z-order keeps the overlay above the transition's other children.
    addChild(_overlay, INT_MAX);
    float half = _duration / 2.0f;
    // With a duration of 1 second the overlay turns opaque over 0.5 s, the scenes swap while it
    // covers them, and it clears over the next 0.5 s before finish() runs.
    _overlay->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] { showInScene(); }),
                                         FadeOut::create(half), CallFunc::create([this] { finish(); }), nullptr));
}

} // namespace engine
