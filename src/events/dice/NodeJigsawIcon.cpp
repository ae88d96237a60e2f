#include "events/dice/NodeJigsawIcon.h"

#include "events/dice/LayerJigsawEvent.h"

bool NodeJigsawIcon::isRunning() const
{
    return LayerJigsawEvent::secondsLeft() > 0;
}
