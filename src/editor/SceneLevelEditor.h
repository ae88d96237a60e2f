#pragma once

#include "store/SceneBase.h"

namespace engine {
class Ref;
}

class LevelEditorLayer;

// The scene the level editor stands in: a background, the editor layer, the per-level flags of
// the level's popups reset, and the answers to going back to the map, the level-lost screen and
// a watched video. Nothing in the game opens it; the desktop host does.
class SceneLevelEditor : public SceneBase {
public:
    // A new editor scene on the current level, or null when it cannot be built.
    static engine::Scene* createScene();

    void onGoToLevel(engine::Ref* sender);
    void onShowLose(engine::Ref* sender);
    void onVideoWatched(engine::Ref* sender);
    // Fills the level's score and ticket counts and wins the level: a developer's shortcut that
    // no control is bound to.
    void onDeveloperShortcut(engine::Ref* sender);

    // The layer it created; the scene graph owns it.
    LevelEditorLayer* editorLayer = nullptr;

    static constexpr float kLeaveFadeSeconds = 0.6f;

protected:
    SceneLevelEditor() = default;
    ~SceneLevelEditor() override;
    bool init() override;

private:
    ENGINE_CREATE_FUNC(SceneLevelEditor)
};
