#include "events/wheels/LayerFarmPass.h"


bool LayerFarmPass::checkShowSeasonEnd()
{
    return false;
}
