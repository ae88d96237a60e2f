#pragma once

#include "engine/scene/Layer.h"

// The level-start popup. What the booster pick buttons and the level start share with it: which
// of the four pre-level boosters (kinds 3 to 6) the player picked for the coming level, and the
// booster a video won.
class LayerLevelStart : public engine::Layer {
public:
    static constexpr int kFirstPickedKind = 3;
    static constexpr int kPickedCount = 4;

    // By kind - 3. The pick buttons set and clear them; the level start spends one of each.
    inline static bool boosterPicked[kPickedCount] = {false, false, false, false};
    // The booster a video won in the popup: 3..6 its kind, -1 none (left to apply).
    inline static int videoBooster = -1;
};
