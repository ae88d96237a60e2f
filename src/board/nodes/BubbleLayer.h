#pragma once

#include <cstdint>

// The numbered layers a cell can carry on top of its kind (NodeBubble::layers holds one flag per
// number). Level configs name layers by these numbers; 4 and 6 to 10 have no effect on a node.
enum class BubbleLayer : std::int32_t {
    Fly = 0,
    Gem = 1,
    Coat = 2,
    Ice = 3,
    Net = 5,
    Elves = 11,
    RandomColor = 12,
    RandomSecondColor = 13,
    Panda = 14,
    SnowMonster = 15,
    Octopus = 16,
    Crown = 17,
    Helmet = 18,
    GoldenBeetles = 19,
    BeeCell = 20,
    BeeCell2 = 21,
    Alien = 22,
};

constexpr int kBubbleLayerCount = 23;
