/*
 * Tracks the live application object and filters the host's calls so that each hook runs only on a
 * real change of state.
 */
#include "engine/app/Application.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
Application* liveApplication = nullptr;
} // namespace

Application::Application()
{
    liveApplication = this;
}

Application::~Application()
{
    // An older object going away must not clear the pointer to a newer one.
    if (liveApplication == this) {
        liveApplication = nullptr;
    }
}

Application* Application::getInstance()
{
    return liveApplication;
}

bool Application::launch()
{
    if (_launchAsked) {
        return _launched;
    }
    // Set before the hooks run, so a launch() made from inside one returns false instead of
    // running them again.
    _launchAsked = true;
    initGLContextAttrs();
    _launched = applicationDidFinishLaunching();
    return _launched;
}

void Application::enterBackground()
{
    if (!_launched || _inBackground) {
        return;
    }
    _inBackground = true;
    Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    applicationDidEnterBackground();
}

void Application::enterForeground()
{
    if (!_launched || !_inBackground) {
        return;
    }
    _inBackground = false;
    applicationWillEnterForeground();
}

} // namespace engine
