#pragma once

#include "hub/ELayers.h"
#include "store/SceneBase.h"

// The home map scene: what the event screens ask of it.
class SceneHome : public SceneBase {
public:
    ENGINE_CREATE_FUNC(SceneHome)

    // The home scene most recently built, while it exists; null before the first and after it
    // goes, so a payment made during a level never reaches a scene that is gone.
    static SceneHome* instance;
    // The screen most recently asked for.
    static int layerToShow;

    // Stores the number and posts "show_layer"; the home scene opens the screen.
    static void requestLayer(int layer);

    // False while a feature animates on the map: the map then takes no touches.
    void setPlayEnabled(bool enabled) { _playEnabled = enabled; }
    // True while the map takes touches.
    bool isSnowy() const { return _playEnabled; }

protected:
    SceneHome() = default;
    ~SceneHome() override;
    bool init() override;

private:
    bool _playEnabled = true;
};
