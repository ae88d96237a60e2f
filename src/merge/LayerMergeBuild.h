#pragma once

#include "engine/scene/Layer.h"

// The merge event's build screen, which the merge guides open.
class LayerMergeBuild : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMergeBuild)

protected:
    LayerMergeBuild() = default;
};
