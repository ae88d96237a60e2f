// What special cells, obstacles, boosters, helpers, goals, villains and guides add to a landing, a
// pop and a turn. Each step here answers "nothing happened" until the effect it names is built;
// the shot road calls every one of them at its place.

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "engine/ui/Widget.h"
#include "level_flow/NodeBottomRingCounter.h"

void LayerBubbleBoard::releaseHelper(const engine::Vec2& /*point*/) {}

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

bool LayerBubbleBoard::checkTopFillBooster(NodeBubble* /*node*/)
{
    return false;
}


void LayerBubbleBoard::openRewardBubble(NodeBubble* /*node*/) {}
void LayerBubbleBoard::openRainbowPrize(NodeBubble* /*node*/) {}
void LayerBubbleBoard::throwBottleDrops(NodeBubble* /*node*/) {}
void LayerBubbleBoard::throwFireworks(NodeBubble* /*node*/) {}
void LayerBubbleBoard::hitObjectHead(NodeBubble* /*head*/, float /*delay*/) {}
void LayerBubbleBoard::captiveLeaves(float /*delay*/) {}
void LayerBubbleBoard::villainHitReaction(float /*delay*/, int /*side*/) {}



void LayerBubbleBoard::updateFanWinds() {}
void LayerBubbleBoard::showTargetDisplay() {}
void LayerBubbleBoard::showLevel1Guide() {}
void LayerBubbleBoard::showLevel4Guide() {}
void LayerBubbleBoard::showLevel7Guide() {}
void LayerBubbleBoard::hideLevel1Guide() {}
void LayerBubbleBoard::hideLevel7Guide() {}
void LayerBubbleBoard::addThreeSpecialBubbles() {}
void LayerBubbleBoard::showAddGlowworms(int /*count*/) {}

void LayerBubbleBoard::showAddBubbles(int count)
{
    shotsCounter->addToCount(count, false);
    outOfMoves = false;
}

void LayerBubbleBoard::showLightning(int /*count*/) {}

int LayerBubbleBoard::hopAlien(NodeBubble* /*node*/)
{
    return 1;
}

// ---- the turn's steps of other modes, until their own parts come

void LayerBubbleBoard::fireGlowworms()
{
    releasedHelpers.clear();
    advanceAfterShot();
}

bool LayerBubbleBoard::checkPathWalker()
{
    return false;
}

void LayerBubbleBoard::removeRowsBelowVillain()
{
    touchBlocker->setEnabled(false);
    refillBottomBubbles(0.0f);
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
