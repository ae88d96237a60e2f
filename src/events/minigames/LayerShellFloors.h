#pragma once

#include "engine/scene/Layer.h"

// The shell-floor mini-game event: what the event scheduler asks of it.
class LayerShellFloors : public engine::Layer {
public:
    static constexpr int kRunSeconds = 259200;
    static constexpr const char* kEndTimeKey = "shell_endTime";

    // End of the current run; -1 until first read from "shell_endTime".
    static int endTime;

    static int secondsLeft();
    // A new run: no tickets, no floor reached.
    static void ParseData();

protected:
    LayerShellFloors() = default;
};
