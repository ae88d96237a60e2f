#pragma once

#include "engine/scene/Layer.h"

// The level-won screen. What start-up gives it: the game-clock second of the last win.
class LayerLevelWin : public engine::Layer {
public:
    inline static int lastWinTime = 0;
};
