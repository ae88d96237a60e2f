#include "events/wheels/JackpotIcon.h"

#include "events/wheels/GameJackpot.h"

bool JackpotIcon::isRunning() const
{
    return GameJackpot::secondsLeft() > 0;
}
