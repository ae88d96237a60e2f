/*
 * Holds the reward tables of the track and works out how far a spin travels, where it stops and
 * how fast it moves. A caller gets the move count from spinMoves, passes it to landing with the
 * same starting position, and looks up the reward for that slot and the current cycle.
 */
#include "events/minigames/TreasureExpressRules.h"

namespace treasure_express {

namespace {

constexpr GameItem kItems[kTrackSlots] = {kItemExtraMoves,   kItemLightning, kItemCoins,     kItemExtraShots,
                                          kItemLevelBooster, kItemBlueBall,  kItemLevelBooster, kItemGlowworms,
                                          kItemCoins,        kItemBoardBoosters, kItemExtraMoves, kItemBlueBall};
constexpr int kCountsEven[kTrackSlots] = {1, 2, 20000, 2, 1, 5, 3, 2, 10000, 2, 3, 5};
constexpr int kCountsOdd[kTrackSlots] = {3, 4, 50000, 4, 3, 5, 5, 4, 30000, 4, 5, 5};

constexpr int kMinimumMoves = 25;
constexpr int kHelpChance = 49;
constexpr float kFastMove = 0.025f;
constexpr int kSlowMoves = 8;

bool valid(int slot)
{
    return slot >= 0 && slot < kTrackSlots;
}

bool anyCoin(const std::array<int, kTrainHolders>& slots, int count)
{
    for (int i = 0; i < count; ++i) {
        if (isCoinSlot(slots[static_cast<std::size_t>(i)])) {
            return true;
        }
    }
    return false;
}

} // namespace

GameItem rewardItem(int slot)
{
    return valid(slot) ? kItems[slot] : kItemNone;
}

int rewardAmount(int slot, int cycle)
{
    if (!valid(slot)) {
        return 0;
    }
    // Slot 2 loads 20000 in an even cycle and 50000 in an odd one.
    return cycle % 2 != 0 ? kCountsOdd[slot] : kCountsEven[slot];
}

bool isCoinSlot(int slot)
{
    return slot == kCoinSlots[0] || slot == kCoinSlots[1];
}

const char* priceText(int cycle)
{
    return cycle % 2 != 0 ? "US$6.99" : "US$2.99";
}

int purchaseRequest(int cycle)
{
    return cycle % 2 != 0 ? 83 : 82;
}

int spinMoves(int position, int loaded, const std::array<int, kTrainHolders>& loadedSlots, const RandomDraw& draw)
{
    // Drawn even when the steering below replaces it, which keeps the order of draws fixed.
    int a = drawBelow(draw, kTrackSlots);
    // (rand() % 2) * 6 - position + 13 stops the marker on slot 2 or 8 from any position.
    if (loaded == 2 && !anyCoin(loadedSlots, 2) && drawBelow(draw, 100) <= kHelpChance) {
        // From position 5 a draw of 0 gives 8, so 33 moves: 5 + 33 = 38, which lands on slot 2. A
        // draw of 1 gives 39 moves and slot 8.
        a = drawBelow(draw, 2) * 6 - position + 13;
    } else if (loaded == 3 && !anyCoin(loadedSlots, 3)) {
        a = drawBelow(draw, 2) * 6 - position + 13;
    }
    return a + kMinimumMoves;
}

int landing(int position, int moves)
{
    // The second modulo brings a negative sum back onto the track: -3 becomes slot 9.
    return ((position + moves) % kTrackSlots + kTrackSlots) % kTrackSlots;
}

float moveSeconds(int movesLeft)
{
    // With 7 moves left a step still takes 0.025 seconds; the time then grows evenly to 0.2 for
    // the final one, where movesLeft is 0.
    return movesLeft > kSlowMoves - 1 ? kFastMove : static_cast<float>(kSlowMoves - movesLeft) * kFastMove;
}

} // namespace treasure_express
