#include "engine/app/Application.h"

namespace engine {

Application::Application()
{
    _instance = this;
}

Application::~Application()
{
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool Application::run()
{
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

} // namespace engine
