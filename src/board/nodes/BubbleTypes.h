#pragma once

#include <cstdint>

// The kind of a field cell, stored in NodeBubble::type. Each kind has its own node class; level
// codes without a class of their own become kind 10.
enum BubbleTypes : std::int32_t {
    BubbleEmpty = 0,
    BubbleColored = 1,
    BubbleKind2 = 2,
    BubbleKind3 = 3,
    BubbleKind4 = 4,
    BubbleKind5 = 5,
    BubbleKind6 = 6,
    BubbleKind7 = 7,
    BubbleGreenProp = 8,
    BubbleKind9 = 9,
    BubbleKind10 = 10,
    BubbleKind11 = 11,
    BubbleKind12 = 12,
    BubbleKind13 = 13,
    BubbleRegularBottle = 14,
    BubbleKind15 = 15,
    BubbleLeaf = 16,
    BubbleKind17 = 17,
    BubbleKind18 = 18,
    BubbleKind19 = 19,
    BubbleWorm = 20,
    BubbleCounter = 21,
    BubbleKind22 = 22,
    BubbleKind23 = 23,
    BubbleKind24 = 24,
    BubbleKind25 = 25,
    BubbleKind26 = 26,
    BubbleKind27 = 27,
    BubbleKind28 = 28,
    BubbleKind29 = 29,
    BubbleKind30 = 30,
    BubbleCannon = 31,
    BubbleKind32 = 32,
    BubbleKind33 = 33,
    BubbleKind34 = 34,
    BubbleKind35 = 35,
    BubbleRotator = 36,
    BubbleCrackable = 37,
    BubbleKind38 = 38,
    BubbleKind39 = 39,
    BubbleKind40 = 40,
    BubbleThankFairy = 41,
    BubbleKind42 = 42,
    BubbleKind43 = 43,
    BubbleKind44 = 44,
    BubbleKind45 = 45, // no class; still reacts to neighbours
    BubbleSalesgirlRpcKill = 46,
    BubbleCoreSurround = 47,
    BubbleKind48 = 48,
    BubblePaint = 49,
    BubbleKind50 = 50,
    BubbleKind51 = 51,
    BubbleBoss = 52,
    BubbleKind53 = 53,
    BubbleSkull = 54,
    BubbleFireworks = 55,
    BubbleBubblifier = 56,
    BubbleRotationCenter = 57,
    BubbleBlackHole = 58,
    BubbleMonsterHead = 59,
    BubbleFairyBunch = 60,
    BubbleCauldron = 61,
    BubbleBottleElves = 62,
    BubbleManEater = 63,
    BubbleIceBall = 64,
    BubbleKind65 = 65,
    BubbleBee = 66,
    BubbleBroom = 67,
};

constexpr int kBubbleTypeCount = 68;

// The kinds whose own effect a pop sets off: the bomb, the power-up balls, the arrow, the bottle,
// the rocket, the volcano and its base, the fireworks, the bee and the broom.
constexpr bool kindAffectsNeighbours(int kind)
{
    switch (kind) {
    case BubbleKind3:
    case BubbleKind4:
    case BubbleKind6:
    case BubbleKind7:
    case BubbleGreenProp:
    case BubbleKind12:
    case BubbleRegularBottle:
    case BubbleKind43:
    case BubbleKind44:
    case BubbleKind45:
    case BubbleFireworks:
    case BubbleBee:
    case BubbleBroom:
        return true;
    default:
        return false;
    }
}
