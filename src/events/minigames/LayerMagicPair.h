#pragma once

#include "engine/scene/Layer.h"

// The magic pair mini-game event: what the event scheduler asks of it.
class LayerMagicPair : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMagicPair)

    static constexpr int kRunSeconds = 172800;
    static constexpr const char* kEndTimeKey = "magicpair_run_endtime";

    // End of the current run; -1 until first read from "magicpair_run_endtime".
    static int endTime;

    static int secondsLeft();
    // A new run starts again from level 1.
    static void startEvent();
    // Adds to the saved tickets ("magicpair_run_ticket"); a negative saved count counts as none.
    static void addTickets(int n);

    // Whether the home map's popup chain opens the event by itself. The event's own rule comes
    // with its popup; until then it never opens unasked.
    static bool shouldShow();
    // Remembers when the chain opened it ("magicpair_run_showtime").
    static void markShown();

protected:
    LayerMagicPair() = default;
};
