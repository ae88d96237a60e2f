#pragma once

#include "engine/scene/Layer.h"

// The level-start popup. What the booster pick buttons share with it: which of the four
// pre-level boosters (kinds 3 to 6) the player picked for the coming level.
class LayerLevelStart : public engine::Layer {
public:
    static constexpr int kFirstPickedKind = 3;
    static constexpr int kPickedCount = 4;

    // By kind - 3. The pick buttons set and clear them; the level start spends one of each.
    inline static bool boosterPicked[kPickedCount] = {false, false, false, false};
};
