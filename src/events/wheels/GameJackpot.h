#pragma once

namespace engine {
class Scene;
}

// The jackpot drop-ball event: what the item inventory and the event scheduler ask of it. It has
// no start operation of its own: a run is its end time.
class GameJackpot {
public:
    static constexpr int kRunSeconds = 172800;
    static constexpr const char* kEndTimeKey = "jackpot_endTime";

    // End of the current run; -1 until first read from "jackpot_endTime".
    static int endTime;

    static int secondsLeft();
    static int freeDrops();
    // Never below 0: spending more drops than are held leaves none, not a debt.
    static void addFreeDrops(int n);

    // Whether the home map's popup chain opens the board by itself. The board's own rule comes
    // with the board; until then it never opens unasked.
    static bool shouldShow();
    // Remembers when the chain opened it ("last_jack_showtime").
    static void markShown();
    // The full-screen drop-ball board.
    static engine::Scene* createScene();
};
