#pragma once

#include <string>

#include "store/SceneBase.h"

class LayerBubbleBoard;

// The scene one bubble level is played in: a background chosen by the level, the play layer, the
// per-level flags of the level's popups reset, and the answers to going back to the map, the
// level-lost screen and a watched video.
class ScenePlay : public SceneBase {
public:
    // A new play scene, or null when it cannot be built.
    static engine::Scene* createScene();

    LayerBubbleBoard* playLayer() const { return _playLayer; }

    static constexpr int kBackgrounds = 12;
    static constexpr int kLevelsPerBackground = 7;
    // The background picture of a level: a new one every seven levels, twelve in turn.
    static std::string backgroundPicture(int level);
    static constexpr float kLeaveFadeSeconds = 0.6f;

protected:
    ScenePlay() = default;
    ~ScenePlay() override;
    bool init() override;

private:
    ENGINE_CREATE_FUNC(ScenePlay)

    void onGoToLevel();
    void onShowLose();
    void onVideoWatched();

    LayerBubbleBoard* _playLayer = nullptr;
};
