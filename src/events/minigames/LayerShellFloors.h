#pragma once

#include "engine/scene/Layer.h"

// The shell-floor mini-game event: what the event scheduler asks of it.
class LayerShellFloors : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerShellFloors)

    static constexpr int kRunSeconds = 259200;
    static constexpr const char* kEndTimeKey = "shell_endTime";

    // End of the current run; -1 until first read from "shell_endTime".
    static int endTime;

    static int secondsLeft();
    // A new run: no tickets, no floor reached.
    static void ParseData();

    // Whether the home map's popup chain opens the event by itself. The event's own rule comes
    // with its screen; until then it never opens unasked.
    static bool shouldShow();
    // Remembers when the chain opened it ("last_shell_showtime").
    static void markShown();

protected:
    LayerShellFloors() = default;
};
