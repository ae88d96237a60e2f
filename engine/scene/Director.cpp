#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/app/GLView.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"

namespace engine {

namespace {
// The game's design width and its usual height, used until a view says otherwise.
constexpr float kDefaultDesignWidth = 720.0f;
constexpr float kDefaultDesignHeight = 1280.0f;

// A scene that will not run again: out of the running tree if it is in it, its actions and
// schedules stopped.
void retire(Scene* scene)
{
    if (scene->isRunning()) {
        scene->onExit();
    }
    scene->cleanup();
}
} // namespace

Director* Director::getInstance()
{
    // Never destroyed: nodes released during static destruction still reach their managers.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>())
{
}

void Director::setOpenGLView(GLView* view)
{
    if (view == _view) {
        return;
    }
    if (view != nullptr) {
        view->retain();
    }
    if (_view != nullptr) {
        _view->release();
    }
    _view = view;
}

Size Director::getWinSize() const
{
    if (_view != nullptr) {
        Size design = _view->getDesignResolutionSize();
        if (design.width > 0.0f && design.height > 0.0f) {
            return design;
        }
        return _view->getFrameSize();
    }
    return Size(kDefaultDesignWidth, kDefaultDesignHeight);
}

Size Director::getVisibleSize() const
{
    return _view != nullptr ? _view->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const
{
    return _view != nullptr ? _view->getVisibleOrigin() : Vec2::ZERO;
}

Vec2 Director::convertToGL(const Vec2& uiPoint) const
{
    return Vec2(uiPoint.x, getWinSize().height - uiPoint.y);
}

Vec2 Director::convertToUI(const Vec2& glPoint) const
{
    return Vec2(glPoint.x, getWinSize().height - glPoint.y);
}

void Director::runWithScene(Scene* scene)
{
    if (scene == nullptr) {
        return;
    }
    if (_runningScene != nullptr || _nextScene != nullptr) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    _scenesStack.push_back(scene);
    _nextScene = scene;
    _sendCleanupToScene = false;
    setNextScene();
}

void Director::replaceScene(Scene* scene)
{
    if (scene == nullptr || scene == _nextScene) {
        return;
    }
    if (_runningScene == nullptr && _nextScene == nullptr) {
        runWithScene(scene);
        return;
    }
    if (_nextScene != nullptr && _nextScene != _runningScene) {
        // A switch asked for earlier in this frame that never happened.
        retire(_nextScene);
    }
    scene->retain();
    if (_scenesStack.empty()) {
        _scenesStack.push_back(scene);
    } else {
        _scenesStack.back()->release();
        _scenesStack.back() = scene;
    }
    _sendCleanupToScene = true;
    _nextScene = scene;
}

void Director::pushScene(Scene* scene)
{
    if (scene == nullptr) {
        return;
    }
    scene->retain();
    _scenesStack.push_back(scene);
    _sendCleanupToScene = false;
    _nextScene = scene;
}

void Director::popScene()
{
    if (_scenesStack.empty()) {
        return;
    }
    _scenesStack.back()->release();
    _scenesStack.pop_back();
    if (_scenesStack.empty()) {
        end();
        return;
    }
    _sendCleanupToScene = true;
    _nextScene = _scenesStack.back();
}

void Director::popToRootScene()
{
    if (_scenesStack.size() <= 1) {
        return;
    }
    // The scenes between the root and the running one never run again.
    while (_scenesStack.size() > 2) {
        auto at = _scenesStack.end() - 2;
        Scene* scene = *at;
        retire(scene);
        _scenesStack.erase(at);
        scene->release();
    }
    popScene();
}

void Director::setNextScene()
{
    Scene* next = _nextScene;
    bool runningIsTransition = dynamic_cast<TransitionScene*>(_runningScene) != nullptr;
    bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;

    if (!nextIsTransition && _runningScene != nullptr) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        if (_sendCleanupToScene) {
            _runningScene->cleanup();
        }
        // The old scene may be freed below, and its listeners with it: a touch one of them holds
        // is cancelled for it now, while it can still hear it.
        _eventDispatcher->cancelLapsedTouches();
    }
    bool enteredByTransition =
        runningIsTransition && static_cast<TransitionScene*>(_runningScene)->getInScene() == next;
    _nextScene = nullptr;

    next->retain();
    if (_runningScene != nullptr) {
        _runningScene->release();
    }
    _runningScene = next;
    if (!enteredByTransition) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::mainLoop(float dt)
{
    if (_purgeRequested) {
        purge();
        return;
    }
    if (!_animating) {
        return;
    }
    _deltaTime = dt;
    // A saved game that cannot be kept is told as soon as the host app listens, on this thread.
    UserDefault::tellSavingTrouble();
    // What arrived since the last frame is handled before this frame's clock starts, exactly like
    // input a test injects between two frames: what it starts is first advanced in this frame.
    _scheduler->runFunctionsFromOtherThreads();
    _eventDispatcher->processQueuedInput();

    ++_totalFrames;
    _scheduler->beginFrame();
    _actionManager->beginFrame();
    if (!_paused) {
        _actionManager->update(dt);
        _scheduler->update(dt);
    }
    if (_nextScene != nullptr) {
        setNextScene();
    }
    // Before the drain, which may free an owner that left the scene during the frame.
    _eventDispatcher->cancelLapsedTouches();
    AutoreleasePool::getInstance().clear();
}

void Director::releaseScenes()
{
    if (_runningScene != nullptr) {
        Scene* running = _runningScene;
        _runningScene = nullptr;
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
        running->release();
    }
    _nextScene = nullptr;
    for (Scene* scene : _scenesStack) {
        retire(scene);
        scene->release();
    }
    _scenesStack.clear();
}

void Director::purge()
{
    _purgeRequested = false;
    releaseScenes();
    _animating = false;
    _ended = true;
    if (_view != nullptr) {
        _view->end();
    }
    AutoreleasePool::getInstance().clear();
}

void Director::reset()
{
    releaseScenes();
    _eventDispatcher->discardQueuedInput();
    _scheduler->discardQueuedFunctions();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->cancelAllTouches();
    _eventDispatcher->setEnabled(true);
    AnimationCache::getInstance()->removeAllAnimations();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    // Freeing one object may autorelease others (a node's last actions release it that way).
    for (int round = 0; round < 64 && AutoreleasePool::getInstance().size() > 0; ++round) {
        AutoreleasePool::getInstance().clear();
        _actionManager->removeAllActions();
        _scheduler->unscheduleAll();
    }
    _sendCleanupToScene = false;
    _animating = true;
    _paused = false;
    _purgeRequested = false;
    _ended = false;
    _deltaTime = 0.0f;
}

} // namespace engine
