#include "events/wheels/LayerFarmPass.h"

#include <string>

#include "common/SavedSettings.h"

bool LayerFarmPass::checkShowSeasonEnd()
{
    return false;
}

void LayerFarmPass::setVip()
{
    const std::string key = "flower_vip" + std::to_string(getSavedInt("flower_show_index", 0));
    setSavedInt(key.c_str(), 1);
}
