// The level's goal on the HUD and the collectibles popped bubbles set free: gems, goal-bubble
// rewards, move marks, the rainbow prize; the throws of fireworks and bottles, and fan winds.

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"

bool LayerBubbleBoard::checkCollectGoal(NodeBubble* node)
{
    checkEventTickets(node);
    return false;
}

bool LayerBubbleBoard::checkMovesPenalty(NodeBubble* /*node*/)
{
    return false;
}

bool LayerBubbleBoard::checkMovesBonus(NodeBubble* /*node*/)
{
    return false;
}

void LayerBubbleBoard::openRewardBubble(NodeBubble* /*node*/) {}
void LayerBubbleBoard::openRainbowPrize(NodeBubble* /*node*/) {}
void LayerBubbleBoard::throwBottleDrops(NodeBubble* /*node*/) {}
void LayerBubbleBoard::throwFireworks(NodeBubble* /*node*/) {}
void LayerBubbleBoard::updateFanWinds() {}
void LayerBubbleBoard::showTargetDisplay() {}
