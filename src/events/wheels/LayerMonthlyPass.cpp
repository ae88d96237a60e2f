#include "events/wheels/LayerMonthlyPass.h"

#include "common/SavedSettings.h"
#include "level_data/LevelData.h"


bool LayerMonthlyPass::shouldShow()
{
    return LevelData::currentLevel() > kFirstLevelAfter;
}

void LayerMonthlyPass::setVip()
{
    setSavedInt("monthly_vip", 1);
}
