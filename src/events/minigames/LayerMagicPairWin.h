#pragma once

#include "engine/scene/Layer.h"

// The short cheer over a cleared magic pair board; it goes by itself after 3 s.
class LayerMagicPairWin : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMagicPairWin)

protected:
    LayerMagicPairWin() = default;
    bool init() override;
};
