/*
 * Launches the game through its own launch handler; the editor variant runs the same launch and
 * then puts the editor's scene in front, with a key listener bound to it.
 */
#include "GameLaunch.h"

#include "editor/LevelEditorLayer.h"
#include "editor/SceneLevelEditor.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "level_flow/LaunchHandler.h"

std::unique_ptr<engine::Application> launchGame()
{
    auto game = std::make_unique<LaunchHandler>();
    game->launch();
    return game;
}

std::unique_ptr<engine::Application> launchEditor()
{
    std::unique_ptr<engine::Application> game = launchGame();
    engine::Scene* scene = SceneLevelEditor::createScene();
    // Without an editor scene the ordinary game simply goes on.
    if (scene == nullptr) {
        return game;
    }
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::EventKeyboard::KeyCode key, engine::Event*) {
        // Acts on release, so holding the key down gives one shot. The instance is tested at each
        // key, since the listener does not own the layer.
        if (key == engine::EventKeyboard::KeyCode::KEY_SPACE && LevelEditorLayer::instance != nullptr) {
            LevelEditorLayer::instance->autoShoot();
        }
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    // The first scene of the launch has not been entered yet: the editor takes its place.
    engine::Director::getInstance()->replaceScene(scene);
    return game;
}
