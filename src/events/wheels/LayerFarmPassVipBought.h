#pragma once

#include "engine/scene/Layer.h"

// Shown when the season pass VIP track was bought. For now a bare popup: its screen comes with
// the passes.
class LayerFarmPassVipBought : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerFarmPassVipBought)

protected:
    LayerFarmPassVipBought() = default;
};
