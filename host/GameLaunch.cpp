#include "GameLaunch.h"

#include "HostFieldScene.h"
#include "common/Language.h"
#include "editor/LevelEditorLayer.h"
#include "editor/SceneLevelEditor.h"
#include "engine/app/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kDesignWidth = 720.0f;
constexpr float kDesignHeight = 1280.0f;
constexpr float kTallDesignHeight = 1440.0f;

void setUpWindow(bool tallScreen)
{
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0f / 60.0f);
    if (engine::GLView* view = director->getOpenGLView()) {
        view->setDesignResolutionSize(kDesignWidth, tallScreen ? kTallDesignHeight : kDesignHeight,
                                      engine::ResolutionPolicy::EXACT_FIT);
    }
    loadLanguageTable();
}

} // namespace

void launchGame(bool tallScreen)
{
    setUpWindow(tallScreen);
    engine::Director::getInstance()->runWithScene(HostFieldScene::create());
}

void launchEditor(bool tallScreen)
{
    setUpWindow(tallScreen);
    engine::Scene* scene = SceneLevelEditor::createScene();
    if (scene == nullptr) {
        return;
    }
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::EventKeyboard::KeyCode key, engine::Event*) {
        if (key == engine::EventKeyboard::KeyCode::KEY_SPACE && LevelEditorLayer::instance != nullptr) {
            LevelEditorLayer::instance->autoShoot();
        }
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    engine::Director::getInstance()->runWithScene(scene);
}
