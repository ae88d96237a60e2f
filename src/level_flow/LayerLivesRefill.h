#pragma once

#include "stores/PopupLayer.h"

// The lives-refill offer, opened from the lives widget when no life is left.
class LayerLivesRefill : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerLivesRefill)

protected:
    LayerLivesRefill() = default;
    bool init() override;
};
