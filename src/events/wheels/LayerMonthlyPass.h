#pragma once

#include "engine/scene/Layer.h"

// The monthly pass screen (map layer 3). For now it holds what the purchase delivery calls on
// it; the screen comes with the passes.
class LayerMonthlyPass : public engine::Layer {
public:
    // The VIP track of this month ("monthly_vip") is bought.
    static void setVip();
    // Redraws an open screen.
    void refresh() {}

protected:
    LayerMonthlyPass() = default;
};
