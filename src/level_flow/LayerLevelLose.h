#pragma once

#include "engine/scene/Layer.h"

// The level-lost screen. For now it holds what the board and the play scene use of it: how many
// cells the field started with, and the screen the play scene opens on "show_lose"; its panel,
// the life it takes and its buttons come with the level's end screens.
class LayerLevelLose : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerLevelLose)

    // The non-empty cells the field was built with; set by the board's set-up.
    inline static int totalBubbleCount = 0;

protected:
    LayerLevelLose() = default;
};
