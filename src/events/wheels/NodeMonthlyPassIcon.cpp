#include "events/wheels/NodeMonthlyPassIcon.h"

#include "events/wheels/LayerMonthlyPass.h"

bool NodeMonthlyPassIcon::isRunning() const
{
    return LayerMonthlyPass::shouldShow();
}
