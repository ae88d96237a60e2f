#include "events/minigames/MagicPairIcon.h"

#include "events/minigames/LayerMagicPair.h"

bool MagicPairIcon::isRunning() const
{
    return LayerMagicPair::secondsLeft() > 0;
}
