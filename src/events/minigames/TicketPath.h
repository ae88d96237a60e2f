#pragma once

#include <vector>

#include "events/minigames/RandomDraw.h"
#include "stores/GameItem.h"

// The path of eight stations that the magic pair and the monkey run share: each station is paid with
// tickets, stations 2, 4, 6 and 8 are followed by a chest, and after station 8 the path starts over.
// The saved state of each event is a handful of integers under keys of its own.
namespace ticket_path {

constexpr int kStations = 8;
constexpr int kChests = 4;
// Above the last station every step costs as much as the last one.
constexpr int kCostAboveLastStation = 38;
// One round of the eight costs.
constexpr int kRoundCost = 282;

struct Keys {
    const char* tickets;
    const char* level;
    const char* finished;
    const char* showtime;
    // The chest (by the station before it) whose reward popup has not been shown yet: the finish
    // sequence moves the path on at once, and the chest must survive a popup closed before it opens.
    const char* chestPending;
    // Set when station 8 was finished and the path waits for its restart.
    const char* restartPending;
};

// What the held tickets pay for, walking on from the current station (see ticketProgress).
struct Progress {
    int levels = 0;
    int left = 0;
    int cost = 0;
};

// The cost of a station: the table for 1..8, the last cost above; a damaged level below 1 costs as
// station 1.
int stationCost(int station);

// The stations the tickets pay for from `station` on, the tickets left over and the cost of the
// first station they do not cover. Past station 8 the walk goes on as if the path had restarted at
// station 1. Whole rounds are counted at once: any ticket count takes a bounded walk.
Progress ticketProgress(int tickets, int station);

// The chest after station 2j + 2 shows open while the path stands at `station`.
bool chestOpenAt(int chest, int station);

// Stations 2, 4, 6 and 8 are followed by a chest.
bool isChestStation(int station);

// The rewards of the chest after `station` (2, 4, 6 or 8), in the order they are listed; draws
// for the random kinds. None for another station.
std::vector<Item> chestRewards(int station, const RandomDraw& draw);

// --- the saved state -----------------------------------------------------------------------
// The held tickets: a negative saved count reads as 0.
int tickets(const Keys& keys);
// Adds n to the saved count (to 0 when it was negative); no upper clamp beyond the int range.
void addTickets(const Keys& keys, int n);
int level(const Keys& keys);
// The cost of the station the path stands at, and whether the held tickets cover it.
int currentCost(const Keys& keys);
bool hasEnoughTickets(const Keys& keys);
// ticketProgress for the held tickets from the station the path stands at.
Progress heldProgress(const Keys& keys);
// The station the path stands at was played and waits for its finish.
bool isFinished(const Keys& keys);
void setFinished(const Keys& keys, bool finished);

// The event runs (its saved end under `endTimeKey` within `runSeconds` of now) and the player is
// past `minimumLevel`.
bool isActive(const char* endTimeKey, int runSeconds, int minimumLevel);

// The auto-show rule of the home map: within `freshSeconds` of the start the ticket test is
// skipped; otherwise the event must run and the tickets cover the next station; then the popup
// shows when it never showed or `cooldown` seconds have passed.
bool shouldShow(int endTime, int now, int window, bool enoughTickets, int showtime, int cooldown);
// The same for the event's saved state now, with the run's end in `endTime`.
bool shouldShow(const Keys& keys, int endTime, int runSeconds, int cooldown);
// The popup showed now: the cooldown starts.
void markShown(const Keys& keys);

// The finish of `station` as one saved step: the finished flag cleared, the path on by one below
// station 8, the chest of an even station left pending, and after station 8 the restart pending.
void commitFinish(const Keys& keys, int station);
// The restart after station 8: station 1, nothing pending.
void restart(const Keys& keys);

} // namespace ticket_path
