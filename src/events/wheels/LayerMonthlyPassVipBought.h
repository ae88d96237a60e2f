#pragma once

#include "engine/scene/Layer.h"

// Shown when the monthly pass VIP track was bought. For now a bare popup: its screen comes with
// the passes.
class LayerMonthlyPassVipBought : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMonthlyPassVipBought)

protected:
    LayerMonthlyPassVipBought() = default;
};
