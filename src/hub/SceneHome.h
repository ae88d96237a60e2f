#pragma once

#include "hub/EnterLevelFromType.h"
#include "store/SceneBase.h"

// The home map scene. For now it holds what start-up and the play scene ask of it: a new scene,
// and how the map was entered; the map itself comes with the home hub.
class SceneHome : public SceneBase {
public:
    // A new home scene, or null when it cannot be built.
    static engine::Scene* createScene();
    // Sets fromType and replaces the running scene by a new home scene through a 0.6 s fade.
    static void setEnteredFrom(EnterLevelFromType type);

    // How the map was entered; read by its popup chain on its next entry.
    inline static EnterLevelFromType fromType = kEnteredAtStartUp;

protected:
    SceneHome() = default;
    bool init() override;

private:
    ENGINE_CREATE_FUNC(SceneHome)
};
