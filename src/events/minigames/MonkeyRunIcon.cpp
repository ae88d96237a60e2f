#include "events/minigames/MonkeyRunIcon.h"

#include "events/minigames/LayerMonkeyRun.h"

bool MonkeyRunIcon::isRunning() const
{
    return LayerMonkeyRun::secondsLeft() > 0;
}
