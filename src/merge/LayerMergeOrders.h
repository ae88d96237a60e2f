#pragma once

#include "engine/scene/Layer.h"

// The merge orders: trades of two held items for a reward, in periods of four hours
// ("merge_order_datas", "merge_order_end").
class LayerMergeOrders : public engine::Layer {
public:
    // The season reset: no orders, no period.
    static void reset();
};
