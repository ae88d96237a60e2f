#pragma once

#include "engine/scene/Layer.h"

// The settings popup of the home map. For now it holds only what the rest of the game asks of
// it: the sound switch and where the popup was opened from; its panel comes with the home hub.
class LayerSettings : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerSettings)

    // Sound effects are on unless the player switched them off ("asound" non-zero).
    static bool isSoundOn();

    // Starts the looping background music when music is on ("amusic" 0) and it is not playing.
    static void tryPlayBackgroundMusic();

    // Where the popup was opened from: 0 the home map, 1 inside a level.
    static int type;
    // The music track started last, -1 none.
    inline static int musicId = -1;

protected:
    LayerSettings() = default;
};
