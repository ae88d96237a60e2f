#include "events/wheels/LayerMonthlyPass.h"

#include "common/SavedSettings.h"

void LayerMonthlyPass::setVip()
{
    setSavedInt("monthly_vip", 1);
}
