#pragma once

#include "stores/PopupLayer.h"

// Explains the double-coins buff; both of its buttons close it.
class LayerDoubleCoins : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerDoubleCoins)

protected:
    LayerDoubleCoins() = default;
    bool init() override;
};
