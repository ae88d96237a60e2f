#pragma once

#include "engine/scene/Layer.h"

// The out-of-moves popup. Its per-level state, reset by every new play scene: the step of the coin
// price ladder reached by purchases, and whether a cancel opens it again.
class LayerOutOfMoves : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerOutOfMoves)

    inline static int purchaseCount = 0;
    inline static bool reopenOnCancel = false;
};
