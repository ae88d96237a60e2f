#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"

// The overlay the pre-level helper booster flies its creatures from: a layout with a start node,
// and for each creature a glowing streak and the creature itself on a bowed path to its target.
class LayerRewardFly : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerRewardFly)

    // The name the play layer keeps the overlay under.
    static constexpr const char* kName = "LayerBubbleAddGlowworm";
    static constexpr const char* kCreatureName = "elves";

    bool init() override;
    // One creature flies from the start node to `target` (a point in this overlay's space), where
    // it bursts and goes.
    void flyTo(const engine::Vec2& target);
    // Where the creatures start, in this overlay's space.
    engine::Vec2 startPoint() const;

    engine::Node* root = nullptr;
    engine::Node* startNode = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline;

protected:
    LayerRewardFly() = default;
};
