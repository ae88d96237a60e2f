#include "events/wheels/LayerMonthlyPass.h"

#include "level_data/LevelData.h"


bool LayerMonthlyPass::shouldShow()
{
    return LevelData::currentLevel() > kFirstLevelAfter;
}
