// The in-level boosters and power-ups: lightning strikes, extra shooter bubbles, the three special
// bubbles, and the charge popped bubbles give the shooter's meters.

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "level_flow/NodeBottomRingCounter.h"

bool LayerBubbleBoard::checkTopFillBooster(NodeBubble* /*node*/)
{
    return false;
}

void LayerBubbleBoard::addThreeSpecialBubbles() {}

void LayerBubbleBoard::showAddBubbles(int count)
{
    shotsCounter->addToCount(count, false);
    outOfMoves = false;
}

void LayerBubbleBoard::showLightning(int /*count*/) {}
