#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "stores/GameItem.h"

class ItemBoosterSelect;
class LayerGuide;

// The level-start popup. What the booster pick buttons share with it: which of the four
// pre-level boosters (kinds 3 to 6) the player picked for the coming level, and the booster a video
// won for it. What the home map shares with it: the way back from a retry, and the guide layer that
// points into it.
class LayerLevelStart : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerLevelStart)

    static constexpr int kFirstPickedKind = 3;
    static constexpr int kPickedCount = 4;

    // By kind - 3. The pick buttons set and clear them; the level start spends one of each.
    inline static bool boosterPicked[kPickedCount] = {false, false, false, false};
    // The booster a video won in the popup: 3..6 its kind, -1 none (left to apply).
    inline static int videoBooster = -1;

    // Set when the popup was opened inside a level (a retry): closing it goes back to the map.
    // The home map clears it.
    bool returnToMapOnClose = false;
    // The home map's guide layer, which shows the booster guides inside the popup; none elsewhere.
    LayerGuide* guideLayer = nullptr;
    // The pick button of each pre-level booster, by kind - 3, once the popup has built them.
    std::array<ItemBoosterSelect*, kPickedCount> boosterSelects{};

    // The pick button of a pre-level booster kind; null for other kinds or before it is built.
    ItemBoosterSelect* boosterSelect(GameItem kind) const;

protected:
    LayerLevelStart() = default;
};
