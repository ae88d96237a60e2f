/*
 * Holds the wheel's rules and its saved state: tickets, bonus and spin count live in saved
 * settings, so the static methods work without an open screen. The spin count decides which
 * segments drawSegment may return, a segment's percentage can become the bonus, and the bonus sets
 * the bundle amounts and the resting angle. ticket and multiplier clamp what they read to a floor,
 * while reset writes all three values back for a fresh wheel.
 */
#include "events/wheels/LayerWishWheel.h"

#include <algorithm>
#include <cstdlib>

#include "common/SavedSettings.h"
#include "stores/EventClock.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kTicketsKey = "wwt";
constexpr const char* kBonusKey = "wwreward";
constexpr const char* kSpinsKey = "ww_spin_times";
constexpr int kStartTickets = 10;

} // namespace

const int LayerWishWheel::wheelPercent[kSegments] = {100, 50, 200, 30, 120, 90, 160, 70};
const int LayerWishWheel::allowedAfterSpins[kSegments] = {3, 0, 10, 0, 5, 0, 7, 0};
const GameItem LayerWishWheel::rewardItems[kBundleSize] = {kItemCoins, kItemLevelBooster, kItemBlueBall, kItemExtraMoves,
                                                           kItemGlowworms};
const int LayerWishWheel::rewardCount[kBundleSize] = {18000, 2, 2, 2, 2};

int LayerWishWheel::endTime = -1;

int LayerWishWheel::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

void LayerWishWheel::reset()
{
    setSavedInt(kSpinsKey, 0);
    setSavedInt(kBonusKey, kLowestBonus);
    setSavedInt(kTicketsKey, kStartTickets);
}

int LayerWishWheel::ticket()
{
    return std::max(getSavedInt(kTicketsKey, kStartTickets), 0);
}

void LayerWishWheel::addTickets(int n)
{
    // A stored count below zero counts as none: -10 plus 4 tickets gives 4, not -6.
    const int stored = getSavedInt(kTicketsKey, kStartTickets);
    setSavedInt(kTicketsKey, stored < 0 ? n : saturatingAdd(stored, n));
}

int LayerWishWheel::multiplier()
{
    return std::max(getSavedInt(kBonusKey, kLowestBonus), kLowestBonus);
}

void LayerWishWheel::setMultiplier(int bonus)
{
    setSavedInt(kBonusKey, bonus);
}

float LayerWishWheel::wheelRotation()
{
    const int bonus = getSavedInt(kBonusKey, kLowestBonus);
    if (bonus <= kLowestBonus) {
        // The lowest bonus sits in segment 3, and 3 * 45 gives 135 degrees.
        return 135.0f;
    }
    for (int segment = 0; segment < kSegments; ++segment) {
        if (wheelPercent[segment] == bonus) {
            return 45.0f * static_cast<float>(segment);
        }
    }
    return 0.0f;
}

int LayerWishWheel::bundleAmount(int index, int bonus)
{
    if (index < 0 || index >= kBundleSize) {
        return 0;
    }
    // At a bonus of 50, 18000 coins give 27000 and 2 items give 3; at 30, 23400 is cut to 23000
    // and 2.6 items become 2.
    const float factor = static_cast<float>(std::max(bonus, kLowestBonus)) / 100.0f + 1.0f;
    const int amount = static_cast<int>(static_cast<float>(rewardCount[index]) * factor);
    return amount > 1000 ? amount / 1000 * 1000 : amount;
}

int LayerWishWheel::drawSegment(int spinsBefore)
{
    // Segments 1, 3, 5 and 7 are always allowed, so the draw ends.
    int segment = std::rand() % kSegments;
    while (spinsBefore < allowedAfterSpins[segment]) {
        segment = std::rand() % kSegments;
    }
    return segment;
}
