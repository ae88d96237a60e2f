#pragma once

#include "engine/scene/Layer.h"

// The magical sale: what the event scheduler asks of it.
class LayerMagicalSale : public engine::Layer {
public:
    static constexpr int kRunSeconds = 172800;
    static constexpr const char* kEndTimeKey = "magical_sale_endtime";

    // End of the current sale; -1 until first read from "magical_sale_endtime".
    static int endTime;

    static int secondsLeft();
    // A new sale: its four values start at 0.
    static void reset();

protected:
    LayerMagicalSale() = default;
};
