#include "GameLaunch.h"

#include "HostFieldScene.h"
#include "common/Language.h"
#include "engine/app/GLView.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kDesignWidth = 720.0f;
constexpr float kDesignHeight = 1280.0f;
constexpr float kTallDesignHeight = 1440.0f;

} // namespace

void launchGame(bool tallScreen)
{
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0f / 60.0f);
    if (engine::GLView* view = director->getOpenGLView()) {
        view->setDesignResolutionSize(kDesignWidth, tallScreen ? kTallDesignHeight : kDesignHeight,
                                      engine::ResolutionPolicy::EXACT_FIT);
    }
    loadLanguageTable();
    director->runWithScene(HostFieldScene::create());
}
