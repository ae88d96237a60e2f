#pragma once

#include "engine/scene/Layer.h"

// The daily login reward popup of the home map.
class LayerDailyFeature : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerDailyFeature)

    // Whether the home map's popup chain opens it. The reward's own rule comes with the popup;
    // until then it never opens unasked.
    static bool shouldShow();

protected:
    LayerDailyFeature() = default;
};
