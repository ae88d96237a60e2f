#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"

class NodeBubble;

// The overlay of the three-specials booster: three booster icons, from which a fire-ball, a
// water-ball and a green-ball bubble fly onto the field. The board puts the special bubbles into
// their cells; the overlay only shows their flight.
class LayerBubbleAdd3Boosters : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerBubbleAdd3Boosters)

    static constexpr int kBoosters = 3;
    // A new bubble of the kind booster `index` stands for: a fire ball (kind 4), a water ball
    // (kind 7) or a green ball (kind 8); null outside 0..2.
    static NodeBubble* createSpecial(int index);

    bool init() override;
    // Booster `index` (0..2) flies from its icon to `target` (in the overlay's space) with a trail;
    // any other index does nothing.
    void flyBooster(int index, const engine::Vec2& target);

    std::array<engine::Node*, kBoosters> boosterIcons{};
    engine::RefPtr<engine::ActionTimeline> timeline;

protected:
    LayerBubbleAdd3Boosters() = default;
};
