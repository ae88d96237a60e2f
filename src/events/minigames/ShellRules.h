#pragma once

#include <array>
#include <string>

#include "events/minigames/RandomDraw.h"

// The rules of a shell floors pick, apart from the screens: what the four shells hide, where the
// ghost waits, what a reward kind is worth and how a pick moves the run on.
namespace shell_rules {

constexpr int kShells = 4;
// Reward kinds 0..12; 13 is the ghost.
constexpr int kRewardKinds = 13;
constexpr int kGhost = 13;
// The tower has 30 floors; odds and positions use the floor clamped to 29.
constexpr int kTopFloor = 30;
constexpr int kLastPickFloor = 29;
constexpr int kNoFloor = -1;
// A run that reached the top pays its coin picks and this bonus.
constexpr int kTopBonusCoins = 100000;

using Contents = std::array<int, kShells>;
using Counts = std::array<int, kRewardKinds>;

// The contents of the four shells, drawn in shell order: a kind, the chance of a timed kind while
// the clock's last digit is 0..4, and half of the kinds 7 and 12 turned into kinds 2..5. The clock
// is read for every shell.
Contents drawContents(const RandomDraw& draw, const ClockRead& clock);

struct Ghost {
    int shell = 0;
    // "ghost_floor" after the pick: the floor when the ghost caught the player, else as it was.
    int ghostFloor = kNoFloor;
    bool caught = false;
};

// Where the ghost waits for a pick of shell `picked` on `floor` (the saved floor), with the ghost's
// last catch at `ghostFloor`: never on the first four floors nor within two floors of its last
// catch, certain once the run has gone a drawn number of floors past it.
Ghost placeGhost(int picked, int floor, int ghostFloor, const RandomDraw& draw, const ClockRead& clock);

// The floor after a reward was picked on `floor`.
int floorAfterReward(int floor);

// What one pick of a kind is worth: coins, minutes or a count.
int amountOfOnePick(int kind);
// What `count` picks of `kind` pay, the top bonus in the coins of a run past floor 28.
int payout(int kind, int count, int floor);
// Pays every positive count into the player's stores and clears it.
void payAll(Counts& counts, int floor);
// A run at the top shows and pays its coin bonus even without a coin pick.
bool reachedTop(int floor);
// The amount as the reward lists write it: bare coins, minutes, or a count.
std::string amountText(int kind, int amount);

// --- prices ---------------------------------------------------------------------------------
// Coins for the tickets a run lacks (2000 each).
int startPrice(int tickets);
// Coins for the revive after `revives` bought in this run: free, 15000 twice, then 35000.
int revivePrice(int revives);

} // namespace shell_rules
