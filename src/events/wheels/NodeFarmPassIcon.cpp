#include "events/wheels/NodeFarmPassIcon.h"

bool NodeFarmPassIcon::isRunning() const
{
    return false;
}
