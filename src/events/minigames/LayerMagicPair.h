#pragma once

#include "engine/scene/Layer.h"

// The magic pair mini-game event: what the event scheduler asks of it.
class LayerMagicPair : public engine::Layer {
public:
    static constexpr int kRunSeconds = 172800;
    static constexpr const char* kEndTimeKey = "magicpair_run_endtime";

    // End of the current run; -1 until first read from "magicpair_run_endtime".
    static int endTime;

    static int secondsLeft();
    // A new run starts again from level 1.
    static void startEvent();
    // Adds to the saved tickets ("magicpair_run_ticket"); a negative saved count counts as none.
    static void addTickets(int n);

protected:
    LayerMagicPair() = default;
};
