#pragma once

#include "engine/scene/Layer.h"

// The monthly pass screen (home map screen 3).
class LayerMonthlyPass : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMonthlyPass)

    static constexpr int kFirstLevelAfter = 66;

    // The pass is open to players above level 66.
    static bool shouldShow();
    // The VIP track of this month ("monthly_vip") is bought.
    static void setVip();
    // Redraws an open screen.
    void refresh() {}

protected:
    LayerMonthlyPass() = default;
};
