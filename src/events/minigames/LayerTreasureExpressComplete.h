#pragma once

#include "engine/scene/Layer.h"

// The treasure express sale's purchase-complete popup, which pays its goods. For now a bare popup:
// its screen and goods come with the mini-game events.
class LayerTreasureExpressComplete : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerTreasureExpressComplete)

    static constexpr const char* kNodeName = "LayerSaleTreasureExpressComplete";

protected:
    LayerTreasureExpressComplete() = default;
};
