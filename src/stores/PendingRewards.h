#pragma once

#include <memory>
#include <vector>

#include "stores/GameItem.h"

// Rewards that are earned now and credited later: when a flying icon lands, when a reward popup is
// claimed. Each is saved as pending the moment it is earned and leaves the list in the same write
// that credits it, so it is paid exactly once: on time, or, when its screen went first or the
// process was killed, at the next opening (`payAll`).
//
// Saved: "pending_rewards", three integers a reward (its number, kind and amount still owed)
// joined by "*".
class PendingRewards {
public:
    PendingRewards() = delete;

    static constexpr const char* kKey = "pending_rewards";

    struct Entry {
        int id = 0;
        GameItem kind = kItemNone;
        int amount = 0;
        bool operator==(const Entry& other) const
        {
            return id == other.id && kind == other.kind && amount == other.amount;
        }
    };

    // Saves the reward as owed; returns its number.
    static int add(GameItem kind, int amount);
    // Credits `amount` of reward `id` (what is left of it when less is owed, all of it when
    // `amount` is negative) and keeps the rest owed. False when nothing of it is owed any more.
    static bool pay(int id, int amount = -1);
    // Credits every reward still owed: the game calls it once it has opened.
    static void payAll();
    static std::vector<Entry> entries();
};

// A pending reward held by what will credit it (a flight, a popup): copies share it, and when the
// last copy goes without having credited it all, the rest is credited then. While the settings
// store is closed (the game is shutting down) the rest stays owed for the next opening.
class PendingReward {
public:
    static std::shared_ptr<PendingReward> create(GameItem kind, int amount);

    PendingReward(GameItem kind, int amount);
    ~PendingReward();
    PendingReward(const PendingReward&) = delete;
    PendingReward& operator=(const PendingReward&) = delete;

    void pay(int amount) const;
    void payRest() const;
    int id() const { return _id; }

private:
    int _id;
};
