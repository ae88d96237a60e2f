#pragma once

#include "engine/scene/Layer.h"

// The new-season popup of the season pass, opened by the home map's popup chain.
class LayerFarmPassReset : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerFarmPassReset)

protected:
    LayerFarmPassReset() = default;
};
