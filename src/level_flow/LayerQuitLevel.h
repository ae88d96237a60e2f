#pragma once

#include "stores/PopupLayer.h"

// The quit-level confirmation, opened by the quit button when nothing would be lost.
class LayerQuitLevel : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerQuitLevel)

    // A shot was fired in this play of the level (leaving then costs a life).
    inline static bool hasShot = false;

protected:
    LayerQuitLevel() = default;
    bool init() override;
};
