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

    // Whether the home map's popup chain opens the board by itself. The board's own rule comes
    // with the board; until then it never opens unasked.
    static bool shouldShow();
    // Remembers when the chain opened it ("monopoly_showtime").
    static void markShown();

protected:
    LayerMonopoly() = default;
};
