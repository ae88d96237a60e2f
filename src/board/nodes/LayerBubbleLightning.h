#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"

// The effect layer of the lightning booster: a backdrop over the board, a lightning look at each
// struck bubble, and a shake of the whole field for every strike. Removing the layer ends every
// strike and shake it still runs.
class LayerBubbleLightning : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerBubbleLightning)

    bool init() override;
    // A strike at `where` (the struck cell, in the layer's space): its look for 0.55 s and about
    // 2.58 s of shaking the board's cells.
    void strikeAt(const engine::Vec2& where);
    // The offset of one shake step for a draw of the C generator: -10..9.
    static float shakeOffset(int draw);

    engine::RefPtr<engine::ActionTimeline> timeline;

protected:
    LayerBubbleLightning() = default;
};
