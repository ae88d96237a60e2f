#pragma once

#include <vector>

#include "stores/EActivitiesType.h"

// Decides, each time the home map is built, which timed events start now. At most four run at
// once (the tournament counted); each has a minimum level, a duration and a cooldown after its
// end; and no event gets more than two runs ahead of the least-run ones. The events are tried in
// an order that rotates with the clock's second, so the starts spread over them.
//
// Saved: "activities_valid", the run count of every event type joined by "*"; and the end time
// of each event it starts, under that event's key.
class EventScheduler {
public:
    EventScheduler() = delete;

    static constexpr int kMaxActive = 4;
    // An event may run this many times more than the least-run of the first eight types that the
    // player's level can start.
    static constexpr int kMaxRunsAhead = 2;

    // The events running now, without duplicates; filled afresh by init.
    static std::vector<EActivitiesType> actives;
    // The smallest run count among the first eight types that the player's level can start.
    static int min;

    static void init();
    static int runCount(int type);
    static void incrementRunCount(int type);
    static bool tryStart(int type, int minLevel, int duration, int cooldown);
    // How long a run of the event lasts when the rotation starts it; 0 for a type it does not
    // start (the tournament keeps its own rounds).
    static int runSeconds(int type);
    static void collectActive();
    static void rotate();
    static bool hasFreeSlot();
    static void markActive(int type);

    // Forgets what this run knows of the events (their copies of their end times, the saved
    // configurations read, the running list), as a run that starts on another saved game must:
    // tests and benchmarks that begin a new saved game call it.
    static void forgetRunState();
};
