/*
 * Works out a magic pair board without touching any screen: path figures come from fixed tables,
 * and dealing and revealing take their randomness from the caller's draw function. The functions
 * keep no state between calls, so the same arguments and draws give the same result.
 */
#include "events/minigames/MagicPairRules.h"

#include <algorithm>

#include "events/minigames/TicketPath.h"

namespace magic_pair {

namespace {

constexpr float kStationPercents[ticket_path::kStations] = {5, 13, 30, 38, 55, 64, 80, 89};
constexpr float kChestPercents[ticket_path::kChests + 1] = {0, 22, 48, 73, 100};
constexpr int kMoves[ticket_path::kStations] = {5, 7, 8, 8, 10, 10, 12, 12};
constexpr int kMovesOffPath = 5;

// A card is chosen on rand() % 100 of 29 or less.
constexpr int kRevealChance = 29;
// Passes enough that a fair generator all but never reaches the end; a poor one still ends.
constexpr int kMaxRevealPasses = 64;

bool hasFaceDownPartner(const std::vector<int>& kinds, const std::vector<bool>& faceDown, std::size_t card)
{
    for (std::size_t other = 0; other < kinds.size(); ++other) {
        if (other != card && faceDown[other] && kinds[other] == kinds[card]) {
            return true;
        }
    }
    return false;
}

} // namespace

int movesForLevel(int level)
{
    return level >= 1 && level <= ticket_path::kStations ? kMoves[level - 1] : kMovesOffPath;
}

float stationPercent(int level)
{
    // Levels off the path take the nearest station, so 0 gives 5 and 12 gives 89, whereas
    // movesForLevel() answers those with its fallback.
    return kStationPercents[std::clamp(level, 1, ticket_path::kStations) - 1];
}

float chestPercent(int chest)
{
    return kChestPercents[std::clamp(chest, 0, ticket_path::kChests)];
}

std::vector<int> dealKinds(int slots, const RandomDraw& draw)
{
    std::vector<int> pool;
    // The halving rounds down: 5 slots give the pool 0, 0, 1, 1, which is empty when the fifth
    // slot is reached.
    for (int kind = 0; kind < slots / 2; ++kind) {
        pool.push_back(kind);
        pool.push_back(kind);
    }
    std::vector<int> kinds;
    for (int slot = 0; slot < slots; ++slot) {
        if (pool.empty()) {
            kinds.push_back(kNoCard);
            continue;
        }
        const int kind = pool[static_cast<std::size_t>(drawBelow(draw, static_cast<int>(pool.size())))];
        // Removes the first card of that kind, which need not be the one drawn; the two are
        // interchangeable.
        pool.erase(std::find(pool.begin(), pool.end(), kind));
        kinds.push_back(kind);
    }
    return kinds;
}

std::pair<int, int> revealPair(const std::vector<int>& kinds, const std::vector<bool>& faceDown,
                               const RandomDraw& draw)
{
    const std::size_t count = std::min(kinds.size(), faceDown.size());
    auto canStart = [&](std::size_t card) {
        return faceDown[card] && kinds[card] != kNoCard && hasFaceDownPartner(kinds, faceDown, card);
    };
    // Found before any draw, so a board without a pair returns without using the generator, and
    // the fallback below has a card to start from.
    std::size_t firstStarter = count;
    for (std::size_t card = 0; card < count && firstStarter == count; ++card) {
        if (canStart(card)) {
            firstStarter = card;
        }
    }
    if (firstStarter == count) {
        return {kNoPick, kNoPick};
    }
    int first = kNoPick;
    // The first card is kept from pass to pass, so its partner may lie before it in the list. With
    // kinds 0, 1, 0, 1 all face down and draws 50, 10, 20, 5, card 0 is skipped, card 1 starts,
    // card 2 is chosen but of the wrong kind, and card 3 completes {1, 3}.
    for (int pass = 0; pass < kMaxRevealPasses; ++pass) {
        for (std::size_t card = 0; card < count; ++card) {
            // The draw comes last, so face-down cards other than the first one alone use up a
            // random number.
            if (!faceDown[card] || static_cast<int>(card) == first || drawBelow(draw, 100) > kRevealChance) {
                continue;
            }
            if (first == kNoPick) {
                if (canStart(card)) {
                    first = static_cast<int>(card);
                }
            } else if (kinds[card] == kinds[static_cast<std::size_t>(first)]) {
                return {first, static_cast<int>(card)};
            }
        }
    }
    // The generator never let the pair complete: take the first card that has a partner.
    if (first == kNoPick) {
        first = static_cast<int>(firstStarter);
    }
    for (std::size_t card = 0; card < count; ++card) {
        if (static_cast<int>(card) != first && faceDown[card] && kinds[card] == kinds[static_cast<std::size_t>(first)]) {
            return {first, static_cast<int>(card)};
        }
    }
    return {kNoPick, kNoPick};
}

} // namespace magic_pair
