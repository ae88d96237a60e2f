#pragma once

#include "engine/scene/Layer.h"

// The settings popup of the home map. For now it holds only what the rest of the game asks of
// it: the sound switch and where the popup was opened from; its panel comes with the home hub.
class LayerSettings : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerSettings)

    // Sound effects are on unless the player switched them off ("asound" non-zero).
    static bool isSoundOn();

    // Where the popup was opened from: 0 the home map.
    static int type;

protected:
    LayerSettings() = default;
};
