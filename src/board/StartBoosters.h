#pragma once

#include "stores/GameItem.h"

// The boosters picked in the level-start popup, in the order they are applied to the field, each
// with the wait after it before the next one is looked at. The play layer and the editor apply
// them alike.
struct StartBooster {
    int pick;
    GameItem item;
    float wait;
};

inline constexpr StartBooster kStartBoosters[] = {
    {3, kItemBoardBoosters, 2.0833333f},
    {2, kItemGlowworms, 1.5f},
    {1, kItemExtraShots, 2.6666667f},
    {0, kItemLightning, 2.2166667f},
};

// How many of its cells or balls each start booster adds.
inline constexpr int kStartBoosterCount = 3;
