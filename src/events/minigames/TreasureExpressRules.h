#pragma once

#include <array>

#include "events/minigames/RandomDraw.h"
#include "stores/GameItem.h"

// The figures of the treasure express apart from its screen: the twelve slots of the track and
// what they load, the spin's way round the track and the offer of each cycle.
namespace treasure_express {

constexpr int kTrackSlots = 12;
constexpr int kTrainHolders = 4;
constexpr int kSpinCost = 10;
constexpr int kEmptyingPrice = 2000;
// The coin slots, where the help steers a spin.
constexpr int kCoinSlots[2] = {2, 8};

GameItem rewardItem(int slot);
// The amount a slot loads in a cycle: the odd cycles load the larger amounts.
int rewardAmount(int slot, int cycle);
bool isCoinSlot(int slot);

// The offer of a cycle: its price text and the purchase request it sends.
const char* priceText(int cycle);
int purchaseRequest(int cycle);

// The single moves of a spin from `position` with `loaded` rewards on the train whose track
// slots are `loadedSlots`: 25 to 36, steered to a coin slot when the train holds no coins yet:
// by chance with two rewards loaded, always with three.
int spinMoves(int position, int loaded, const std::array<int, kTrainHolders>& loadedSlots, const RandomDraw& draw);
// The slot the marker stops on.
int landing(int position, int moves);
// The time of one move with `movesLeft` still to go after it: the last eight slow down.
float moveSeconds(int movesLeft);

} // namespace treasure_express
