#pragma once

#include <utility>
#include <vector>

#include "events/minigames/RandomDraw.h"

// The rules of one magic pair board and the figures of its path, apart from the screens.
namespace magic_pair {

// A slot without a card: the last slot of a layout with an odd number of slots has no partner.
constexpr int kNoCard = -1;
constexpr int kNoPick = -1;

// Moves on the board of a path level; 5 outside 1..8.
int movesForLevel(int level);
// Where a level's station and a chest stand on the path's progress bar, in percent.
float stationPercent(int level);
// The chest after level 2c (c = 1..4); 0 for c = 0.
float chestPercent(int chest);

// The kinds of the cards on `slots` slots, in slot order: the pairs 0, 0, 1, 1, ... drawn without
// putting back. A slot left over when the count is odd gets kNoCard.
std::vector<int> dealKinds(int slots, const RandomDraw& draw);

// The pair the reveal booster turns up among the cards (kinds in list order, face-down flags):
// passes over the list give each face-down card a 30 % chance, the first chosen sets the kind and
// the next chosen of that kind completes the pair. Only a card whose partner lies face down can
// start the pair, and after a bounded number of passes the first such pair is taken, so the
// booster always ends. {kNoPick, kNoPick} when no face-down pair is left.
std::pair<int, int> revealPair(const std::vector<int>& kinds, const std::vector<bool>& faceDown,
                               const RandomDraw& draw);

} // namespace magic_pair
