#pragma once

#include "engine/scene/Layer.h"

// The wonder deals ladder: what the event scheduler asks of it.
class LayerWonderDeals : public engine::Layer {
public:
    static constexpr int kRunSeconds = 172800;
    static constexpr const char* kEndTimeKey = "wonder_deals_endtime";

    // End of the current sale; -1 until first read from "wonder_deals_endtime".
    static int endTime;

    static int secondsLeft();
    // A new ladder: its progress starts over.
    static void reset();

protected:
    LayerWonderDeals() = default;
};
