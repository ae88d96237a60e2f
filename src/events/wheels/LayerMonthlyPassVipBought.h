#pragma once

#include "events/minigames/LayerEventPopup.h"

// Shown when the monthly pass's VIP track was bought.
class LayerMonthlyPassVipBought : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerMonthlyPassVipBought)

    void onButtonReleased(int tag) override;

protected:
    LayerMonthlyPassVipBought() = default;
    bool init() override;
};
