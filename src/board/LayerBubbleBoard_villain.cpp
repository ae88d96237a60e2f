// The villain of mode 7 (its hits and the rows cleared below it) and the captive of mode 3 (the
// object heads it jumps between).

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "engine/ui/Widget.h"

void LayerBubbleBoard::hitObjectHead(NodeBubble* /*head*/, float /*delay*/) {}
void LayerBubbleBoard::captiveLeaves(float /*delay*/) {}
void LayerBubbleBoard::villainHitReaction(float /*delay*/, int /*side*/) {}

void LayerBubbleBoard::removeRowsBelowVillain()
{
    touchBlocker->setEnabled(false);
    refillBottomBubbles(0.0f);
}
