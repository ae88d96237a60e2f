#include "merge/NodeMergeEventIcon.h"

#include "merge/LayerMergeEvent.h"

bool NodeMergeEventIcon::isRunning() const
{
    return LayerMergeEvent::seasonSecondsLeft() > 0;
}
