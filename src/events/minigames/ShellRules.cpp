/*
 * Computes the shell game's contents, ghost position, floor steps, payouts and prices. Apart from
 * payAll, which writes to the player's stores, the functions only turn their arguments into
 * results, so the caller keeps the floor, the ghost's last floor and the reward counts between
 * picks. Draws and clock readings come in as functions, and their order is part of the behaviour.
 */
#include "events/minigames/ShellRules.h"

#include <algorithm>

#include "stores/GameItem.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayerLives.h"
#include "stores/SaturatingMath.h"

namespace shell_rules {

namespace {

constexpr int kAmounts[kRewardKinds] = {1500, 30, 1, 1, 1, 1, 1, 1, 10, 10, 10, 10, 1};
// The item each kind pays into: kind 0 coins, 1 unlimited lives, 2..6 and 12 boosters, 7 the
// level booster, 8..11 the timed boosters.
constexpr GameItem kItems[kRewardKinds] = {kItemCoins,         kItemUnlimitedLives,  kItemBlueBall,
                                           kItemLightning,     kItemExtraShots,      kItemGlowworms,
                                           kItemBoardBoosters, kItemLevelBooster,    kItemLightningTimed,
                                           kItemExtraShotsTimed, kItemGlowwormsTimed, kItemBoardBoostersTimed,
                                           kItemExtraMoves};
constexpr int kSecondsPerMinute = 60;

// Revive prices in hundreds of coins by revives bought, the last for every later one.
constexpr int kTreatCosts[] = {0, 150, 150, 350, 350, 350, 350, 350, 350, 350, 350};
// The index of the last entry in kTreatCosts; it must follow the table when its length changes.
constexpr int kTreatCostIndexCap = 10;
constexpr int kCoinsPerTreatUnit = 100;

constexpr int kTicketsForARun = 10;
constexpr int kCoinsPerMissingTicket = 2000;

bool isTimedKind(int kind)
{
    return kind >= 8 && kind <= 11;
}

bool isMinutesKind(int kind)
{
    return kind == 1 || isTimedKind(kind);
}

} // namespace

Contents drawContents(const RandomDraw& draw, const ClockRead& clock)
{
    Contents contents{};
    for (int& kind : contents) {
        kind = drawBelow(draw, kRewardKinds);
        const int now = clock();
        // The percent draw stands before the clock test, so it is consumed for each shell whatever
        // the time. Swapping the two would shift every later draw of a replayed sequence.
        if (drawBelow(draw, 100) <= 24 && now % 10 <= 4) {
            kind = 9 + drawBelow(draw, 4);
        }
        // Here the draw is taken only for kinds 7 and 12, so the number of draws per shell varies.
        if ((kind == 12 || kind == 7) && drawBelow(draw, 100) <= 49) {
            kind = 2 + drawBelow(draw, 4);
        }
    }
    return contents;
}

Ghost placeGhost(int picked, int floor, int ghostFloor, const RandomDraw& draw, const ClockRead& clock)
{
    Ghost ghost;
    ghost.ghostFloor = ghostFloor;
    const int f = std::min(floor, kLastPickFloor);
    const long sinceCatch = static_cast<long>(f) - ghostFloor;
    ghost.shell = clock() % kShells;
    if (floor < 4 && ghost.shell == picked) {
        ghost.shell = (picked + 1) % kShells;
    }
    if (sinceCatch <= 2 && ghost.shell == picked) {
        ghost.shell = (picked + 1) % kShells;
    }
    // The threshold falls as the run climbs: 5 to 7 on floors 0 to 4, but 4 to 6 on floors 5 to
    // 14. With no earlier catch ghostFloor is -1, so floor 3 gives 4, still below the lowest
    // threshold, while floor 7 gives 8 and is a sure catch. This test comes last because it
    // overrides the moves to the next shell.
    const int threshold = drawBelow(draw, 3) + 5 - (f + 5) / 10;
    if (sinceCatch >= threshold) {
        ghost.shell = picked;
    }
    ghost.caught = ghost.shell == picked;
    if (ghost.caught) {
        ghost.ghostFloor = f;
    }
    return ghost;
}

int floorAfterReward(int floor)
{
    return floor < kLastPickFloor ? floor + 1 : kTopFloor;
}

int amountOfOnePick(int kind)
{
    return kind >= 0 && kind < kRewardKinds ? kAmounts[kind] : 0;
}

bool reachedTop(int floor)
{
    return floor > kLastPickFloor - 1;
}

int payout(int kind, int count, int floor)
{
    int amount = saturatingMultiply(count, amountOfOnePick(kind));
    // Four coin picks on floor 29 pay 4 * 1500 + 100000 = 106000; the bonus is added once, not per
    // pick.
    if (kind == 0 && reachedTop(floor)) {
        amount = saturatingAdd(amount, kTopBonusCoins);
    }
    return amount;
}

void payAll(Counts& counts, int floor)
{
    for (int kind = 0; kind < kRewardKinds; ++kind) {
        if (counts[kind] <= 0) {
            continue;
        }
        const int amount = payout(kind, counts[kind], floor);
        if (kind == 0) {
            ItemCoins::addCoins(amount);
        } else if (kind == 1) {
            // The amounts of this kind are minutes while the store takes seconds: two picks make
            // 60 minutes, passed on as 3600.
            LayerLives::addUnlimitedLivesTime(saturatingMultiply(amount, kSecondsPerMinute));
        } else if (isTimedKind(kind)) {
            ItemInventory::addUnlimitedSeconds(kItems[kind], saturatingMultiply(amount, kSecondsPerMinute));
        } else {
            ItemInventory::addReward(kItems[kind], amount);
        }
        // Clearing the count right after its payment keeps a second call from paying it again.
        counts[kind] = 0;
    }
}

std::string amountText(int kind, int amount)
{
    if (kind == 0) {
        return std::to_string(amount);
    }
    if (isMinutesKind(kind)) {
        return std::to_string(amount) + "min";
    }
    return "x" + std::to_string(amount);
}

int startPrice(int tickets)
{
    // Clamping keeps the price between 0 and 20000: 7 tickets leave 3 to buy for 6000, and more
    // than 10 cost nothing rather than a negative sum.
    const int held = std::clamp(tickets, 0, kTicketsForARun);
    return (kTicketsForARun - held) * kCoinsPerMissingTicket;
}

int revivePrice(int revives)
{
    return kTreatCosts[std::clamp(revives, 0, kTreatCostIndexCap)] * kCoinsPerTreatUnit;
}

} // namespace shell_rules
