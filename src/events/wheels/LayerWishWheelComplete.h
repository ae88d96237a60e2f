#pragma once

#include "events/minigames/LayerEventPopup.h"

// The wish wheel's bought bundle: built by the purchase delivery, it pays the five rewards at the
// bonus the wheel reached (the delivery resets the wheel after it), shows them, and leads to the
// notice that the wheel starts again.
class LayerWishWheelComplete : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerWishWheelComplete)

    static constexpr const char* kNodeName = "LayerWishWheelComplete";
    static constexpr const char* kNoticeName = "LayerWishWheelKeepSpining";

    void onButtonReleased(int tag) override;

protected:
    LayerWishWheelComplete() = default;
    bool init() override;
};
