#pragma once

#include "engine/scene/Layer.h"

// The booster bar of the play screen. For now it holds what the cells ask of it: whether the
// blue ball (slot 0) is armed; its slots and buttons come with the level flow.
class LayerBoosterBar : public engine::Layer {
public:
    static bool isBlueBallArmed() { return blueBallArmed; }

    // Set while booster slot 0 is armed.
    inline static bool blueBallArmed = false;

protected:
    LayerBoosterBar() = default;
};
