#include "events/minigames/NodeTreasureExpressIcon.h"

#include "events/minigames/LayerTreasureExpress.h"

bool NodeTreasureExpressIcon::isRunning() const
{
    return LayerTreasureExpress::remainingTime() >= 1;
}
