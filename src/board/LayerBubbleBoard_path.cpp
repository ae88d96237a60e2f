// Path mode's walker, the top movers and the hopping alien: movers through the field's empty cells.

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"

int LayerBubbleBoard::hopAlien(NodeBubble* /*node*/)
{
    return 1;
}

bool LayerBubbleBoard::checkPathWalker()
{
    return false;
}

void LayerBubbleBoard::setUpPathMode()
{
    walkerSkeleton = nullptr;
}

float LayerBubbleBoard::moveTopWings()
{
    advanceAfterShot();
    return 0.0f;
}
