#pragma once

#include "engine/scene/Layer.h"

// The monopoly dice-board event: what the item inventory and the event scheduler ask of it.
class LayerMonopoly : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMonopoly)

    static constexpr int kRunSeconds = 432000;
    static constexpr const char* kEndTimeKey = "monopoly_endTime";

    // End of the current run on the game clock; -1 until first read from "monopoly_endTime".
    static int endTime;

    static int secondsLeft();
    // Starts a run: the token, the buildings and the board cash start over; dice above two carry
    // over, fewer are topped up to three. Tickets are kept.
    static void reset();
    static int diceCount();
    // Never below 0.
    static void addDice(int n);
    // Whether the home map's popup chain opens the event now: early in a run whatever the
    // tickets, later only on a full set of 12, and never within 720 s of the last time.
    static bool shouldShow();
    static void markShown();

protected:
    LayerMonopoly() = default;
};
