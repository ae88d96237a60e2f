#pragma once

#include "stores/PopupLayer.h"

// The quit-level confirmation, opened by the quit button when nothing would be lost.
class LayerQuitLevel : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerQuitLevel)

protected:
    LayerQuitLevel() = default;
    bool init() override;
};
