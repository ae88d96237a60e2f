// Helper creatures: seated by the pre-level booster, released by pops, fired at the turn's end.

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"

void LayerBubbleBoard::releaseHelper(const engine::Vec2& /*point*/) {}
void LayerBubbleBoard::showAddGlowworms(int /*count*/) {}

void LayerBubbleBoard::fireGlowworms()
{
    releasedHelpers.clear();
    advanceAfterShot();
}
