#include "level_flow/LayerBubbleHud.h"

#include <algorithm>

bool LayerBubbleHud::init()
{
    if (!Layer::init()) {
        return false;
    }
    coinsCount = 0;
    return true;
}

void LayerBubbleHud::setGoalCount(int count)
{
    _goalCount = count;
    _maxGoalCount = std::max(_maxGoalCount, count);
    addGoalProgress(0);
}

void LayerBubbleHud::addGoalProgress(int delta)
{
    _goalCount += delta;
}

void LayerBubbleHud::addCoins(int delta)
{
    coinsCount = std::max(0, coinsCount + delta);
}
