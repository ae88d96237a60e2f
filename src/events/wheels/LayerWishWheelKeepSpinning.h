#pragma once

#include "events/minigames/LayerEventPopup.h"

// The notice after a bought wish wheel bundle: the wheel starts again.
class LayerWishWheelKeepSpinning : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerWishWheelKeepSpinning)

    void onButtonReleased(int tag) override;

protected:
    LayerWishWheelKeepSpinning() = default;
    bool init() override;
};
