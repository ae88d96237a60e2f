#pragma once

#include "engine/scene/Layer.h"

// The flower sale: what the event scheduler asks of it.
class LayerFlowerSale : public engine::Layer {
public:
    static constexpr int kRunSeconds = 86400;
    static constexpr const char* kEndTimeKey = "flower_sale_endtime";

    // End of the current sale; -1 until first read from "flower_sale_endtime".
    static int endTime;

    static int secondsLeft();
    // A new sale: no option picked, nothing bought.
    static void reset();

protected:
    LayerFlowerSale() = default;
};
