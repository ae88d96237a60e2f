// What special cells, obstacles, boosters, helpers, goals, villains and guides add to a landing, a
// pop and a turn. Each step here answers "nothing happened" until the effect it names is built;
// the shot road calls every one of them at its place.

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleRotator.h"
#include "engine/ui/Widget.h"
#include "level_flow/NodeBottomRingCounter.h"

int LayerBubbleBoard::touchNeighbours(NodeBubble* /*ball*/, const PlateIdx& /*cell*/, bool /*landed*/)
{
    return 0;
}

bool LayerBubbleBoard::tickCountdownBubbles()
{
    return false;
}

bool LayerBubbleBoard::fireCannons()
{
    return false;
}

bool LayerBubbleBoard::pourCauldrons()
{
    return false;
}

bool LayerBubbleBoard::recolourTouchBubbles(const PlateIdx& /*cell*/, int /*colour*/)
{
    return false;
}

bool LayerBubbleBoard::countDownCounterBubbles()
{
    return false;
}

void LayerBubbleBoard::uncoverNeighbours(const PlateIdx& /*cell*/) {}
void LayerBubbleBoard::openNeighbourCovers(const PlateIdx& /*cell*/) {}
void LayerBubbleBoard::releaseRope(NodeBubble* /*node*/) {}
void LayerBubbleBoard::changeNeighbourColors(NodeBubble* /*node*/) {}
void LayerBubbleBoard::releaseChains(NodeBubble* /*node*/) {}
void LayerBubbleBoard::clearIsolatedNets() {}
void LayerBubbleBoard::breakPassThroughCells(const engine::Vec2& /*from*/, const engine::Vec2& /*to*/,
                                             float /*flightTime*/)
{
}
void LayerBubbleBoard::releaseHelper(const engine::Vec2& /*point*/) {}

bool LayerBubbleBoard::checkCollectGoal(NodeBubble* /*node*/)
{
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

void LayerBubbleBoard::markFireBallArea(const PlateIdx& /*cell*/, float /*delay*/) {}
void LayerBubbleBoard::markMagicBallColor(const PlateIdx& /*cell*/) {}
void LayerBubbleBoard::markRainbowBallArea(const PlateIdx& /*cell*/, float /*delay*/) {}
void LayerBubbleBoard::markWaterBallArea(const PlateIdx& /*cell*/, float /*delay*/) {}
void LayerBubbleBoard::markGreenBallColumn(const PlateIdx& /*cell*/, float /*delay*/) {}
void LayerBubbleBoard::markBirdBallRows() {}
void LayerBubbleBoard::markRemoveThree(const PlateIdx& /*cell*/, float /*delay*/) {}

int LayerBubbleBoard::markCannonLine(float /*degrees*/)
{
    return 0;
}

void LayerBubbleBoard::markFireworksTargets(const PlateIdx& /*cell*/, float /*delay*/) {}
void LayerBubbleBoard::triggerVolcanoesAround(NodeBubble* /*node*/) {}
void LayerBubbleBoard::playVolcanoEruption(NodeBubble* /*node*/) {}
void LayerBubbleBoard::openRewardBubble(NodeBubble* /*node*/) {}
void LayerBubbleBoard::openRainbowPrize(NodeBubble* /*node*/) {}
void LayerBubbleBoard::openBigPrize(const engine::Vec2& /*point*/) {}
void LayerBubbleBoard::throwBottleDrops(NodeBubble* /*node*/) {}
void LayerBubbleBoard::throwFireworks(NodeBubble* /*node*/) {}
void LayerBubbleBoard::paintAround(const PlateIdx& /*cell*/) {}
void LayerBubbleBoard::renewAround(const PlateIdx& /*cell*/) {}
void LayerBubbleBoard::hitObjectHead(NodeBubble* /*head*/, float /*delay*/) {}
void LayerBubbleBoard::captiveLeaves(float /*delay*/) {}
void LayerBubbleBoard::villainHitReaction(float /*delay*/, int /*side*/) {}

int LayerBubbleBoard::villainTurn(float /*step*/, bool /*fromTurn*/)
{
    return 0;
}

void LayerBubbleBoard::throwVillainBubbles() {}
void LayerBubbleBoard::checkCrownChange(int /*rows*/) {}

void LayerBubbleBoard::refreshRotatorsAndLooks()
{
    ensureEmptyBottomRows();
    countBoardColors();
    updateGearBubbles();
}

void LayerBubbleBoard::updateGearBubbles()
{
    // A gear rotator shows the arms towards its rotator neighbours and puts its overlay on the
    // board once; every cell then rebuilds its look.
    for (int row = rowCount - 1; row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            auto* rotator = dynamic_cast<NodeBubbleRotator*>(nodeAt({column, row}));
            if (rotator == nullptr) {
                continue;
            }
            const int diagonal = (row & 1) != 0 ? column : column - 1;
            auto isRotator = [this](const PlateIdx& cell) {
                const NodeBubble* node = nodeAt(cell);
                return node != nullptr && node->type == BubbleRotator;
            };
            rotator->refreshParts(isRotator({column - 1, row}), isRotator({column + 1, row}),
                                  isRotator({diagonal, row - 1}), isRotator({diagonal + 1, row - 1}),
                                  isRotator({diagonal, row + 1}), isRotator({diagonal + 1, row + 1}));
            rotator->checkNeighbour(effectLayer);
        }
    }
    rebuildAllLooks();
}

void LayerBubbleBoard::updateFanWinds() {}
void LayerBubbleBoard::easeRandomColours() {}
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

// ---- the turn's steps between two shots (the turn cycle calls each at its place)

bool LayerBubbleBoard::matchAfterColorChange()
{
    changedCells.clear();
    return false;
}

bool LayerBubbleBoard::moveHoppers()
{
    return false;
}

bool LayerBubbleBoard::turnRotators()
{
    return false;
}

bool LayerBubbleBoard::moveWorms(float /*delay*/)
{
    return false;
}

void LayerBubbleBoard::checkSpreadingBubbles() {}
void LayerBubbleBoard::flyToShooter(float /*delay*/) {}

void LayerBubbleBoard::fireGlowworms()
{
    releasedHelpers.clear();
    advanceAfterShot();
}

bool LayerBubbleBoard::villainNeedsBubbles() const
{
    return false;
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

void LayerBubbleBoard::placeEventTickets() {}
