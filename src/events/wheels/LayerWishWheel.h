#pragma once

#include "engine/scene/Layer.h"

// The wish wheel: what the event scheduler asks of it.
class LayerWishWheel : public engine::Layer {
public:
    static constexpr int kRunSeconds = 86400;
    static constexpr const char* kEndTimeKey = "wish_wheel_endtime";

    // End of the current run; -1 until first read from "wish_wheel_endtime".
    static int endTime;

    static int secondsLeft();
    // A new wheel: no spins yet, the first reward and ticket counts.
    static void reset();
    // Redraws an open wheel screen.
    void refresh() {}

protected:
    LayerWishWheel() = default;
};
