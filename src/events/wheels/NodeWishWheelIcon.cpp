#include "events/wheels/NodeWishWheelIcon.h"

#include "events/wheels/LayerWishWheel.h"

bool NodeWishWheelIcon::isRunning() const
{
    return LayerWishWheel::secondsLeft() > 0;
}
