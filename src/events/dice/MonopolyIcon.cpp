#include "events/dice/MonopolyIcon.h"

#include "events/dice/LayerMonopoly.h"

bool MonopolyIcon::isRunning() const
{
    return LayerMonopoly::secondsLeft() > 0;
}
