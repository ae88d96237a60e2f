#pragma once

#include "engine/scene/Layer.h"

// The monkey run mini-game event: what the event scheduler asks of it.
class LayerMonkeyRun : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMonkeyRun)

    static constexpr int kRunSeconds = 172800;
    static constexpr const char* kEndTimeKey = "monkey_run_endtime";

    // End of the current run; -1 until first read from "monkey_run_endtime".
    static int endTime;

    static int secondsLeft();
    // Starts a run: level 1, 30 tickets, the end 48 hours from now.
    static void startEvent();
    // Adds to the saved tickets ("monkey_run_ticket"); a negative saved count counts as none.
    static void addTickets(int n);

    // Set when a monkey run level sends the player back to the map to play on: the map opens the
    // event at once. Opening it clears the flag.
    inline static bool isRestart = false;
    // Whether the home map's popup chain opens the event by itself. The event's own rule comes
    // with its popup; until then it never opens unasked.
    static bool shouldShow();

protected:
    LayerMonkeyRun() = default;
    bool init() override;
};
