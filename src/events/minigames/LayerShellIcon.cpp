#include "events/minigames/LayerShellIcon.h"

#include "events/minigames/LayerShellFloors.h"

bool LayerShellIcon::isRunning() const
{
    return LayerShellFloors::secondsLeft() > 0;
}
