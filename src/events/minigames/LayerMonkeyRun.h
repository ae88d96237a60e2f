#pragma once

#include "engine/scene/Layer.h"

// The monkey run mini-game event: what the event scheduler asks of it.
class LayerMonkeyRun : public engine::Layer {
public:
    static constexpr int kRunSeconds = 172800;
    static constexpr const char* kEndTimeKey = "monkey_run_endtime";

    // End of the current run; -1 until first read from "monkey_run_endtime".
    static int endTime;

    static int secondsLeft();
    // Starts a run: level 1, 30 tickets, the end 48 hours from now.
    static void startEvent();
    // Adds to the saved tickets ("monkey_run_ticket"); a negative saved count counts as none.
    static void addTickets(int n);

protected:
    LayerMonkeyRun() = default;
};
