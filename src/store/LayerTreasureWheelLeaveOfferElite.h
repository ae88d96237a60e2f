#pragma once

#include "store/OfferPopup.h"

// Opens on the first press of the wheel's close button once two or more segments are upgraded.
class LayerTreasureWheelLeaveOfferElite : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerTreasureWheelLeaveOfferElite)

    static constexpr int kNameEntry = 3444;

    // Closes as its close button does; the purchase delivery calls it.
    void hide();

protected:
    LayerTreasureWheelLeaveOfferElite() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;
};
