#pragma once

#include "engine/scene/Layer.h"

// The tournament against generated opponents: what the event scheduler asks of it.
class LayerTournament : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerTournament)

    static constexpr int kWindowSeconds = 172800;
    // No tournament runs below this level.
    static constexpr int kFirstLevel = 31;
    static constexpr int kOpponents = 30;

    // End of the current tournament; -1 until first read from "tournament_endtime".
    static int endTime;

    static int secondsLeft();
    // From level 31: true when no tournament is on and the pause after the last one is over.
    static bool checkNewRound();
    // Starts the next tournament: the player's stars start over, new opponents, a new end.
    static void reset();
    // Whether the home map's popup chain shows the start popup. The tournament's own rule comes
    // with its screens; until then it never shows unasked.
    static bool shouldShow();

protected:
    LayerTournament() = default;
};
