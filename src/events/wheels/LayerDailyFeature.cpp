#include "events/wheels/LayerDailyFeature.h"


bool LayerDailyFeature::shouldShow()
{
    return false;
}
