#pragma once

#include "engine/scene/Layer.h"

// The wish wheel's purchase-complete popup. For now a bare popup: its screen comes with the wish
// wheel.
class LayerWishWheelComplete : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerWishWheelComplete)

    static constexpr const char* kNodeName = "LayerWishWheelComplete";

protected:
    LayerWishWheelComplete() = default;
};
