#pragma once

#include "engine/scene/Layer.h"

// The treasure wheel sale: what the event scheduler asks of it.
class LayerTreasureWheel : public engine::Layer {
public:
    static constexpr int kRunSeconds = 86400;
    static constexpr const char* kEndTimeKey = "treasure_wheel_endtime";

    // End of the current sale; -1 until first read from "treasure_wheel_endtime".
    static int endTime;

    static int secondsLeft();
    // A new 24-hour sale: nothing bought yet.
    static void reset();

protected:
    LayerTreasureWheel() = default;
};
