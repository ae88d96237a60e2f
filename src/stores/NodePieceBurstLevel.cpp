/*
 * Scatters the pieces of a layout while they shrink, turn and fade. One pass over the group finds
 * the farthest piece, and a second gives each piece a landing point derived from that distance,
 * its own position and random shares. Movement and vanishing share one duration, after which the
 * piece removes itself; the burst follows on its own timer.
 */
#include "stores/NodePieceBurstLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NumberText.h"
#include "engine/layout/CSLoader.h"
#include "stores/PieceBurstParameters.h"

namespace {

constexpr float kReachShare = 0.8f;

// In whole points. A layout's position can lie far beyond the int range (or be infinite): the
// distance saturates.
int distanceOf(const engine::Node* piece)
{
    // Whole points before the root: (3.9, 4.9) counts as (3, 4), distance 5. Doubles keep the
    // squares of large float positions finite.
    const double x = std::trunc(static_cast<double>(piece->getPositionX()));
    const double y = std::trunc(static_cast<double>(piece->getPositionY()));
    return engine::saturatingInt(std::sqrt(x * x + y * y));
}

// 0.5 to 0.9 of the way: each axis draws its own share.
float flightShare()
{
    return static_cast<float>(std::rand() % 5) * 0.1f + 0.5f;
}

} // namespace

int NodePieceBurstLevel::reach(int distance, int farthest, float distanceFactor)
{
    // A piece at the origin has no direction to fly in: it stays where it is.
    const int push = distance == 0 ? 0 : farthest / distance;
    // With factor 50 and the farthest piece at 200, a piece at 50 gets push 4 and reach 50 + 4 *
    // 0.8 * 50 = 210, while the farthest gets push 1 and reach 240. The push is a whole-number
    // quotient, so 200 / 150 also counts as 1.
    return engine::saturatingInt(static_cast<float>(distance) + static_cast<float>(push) * kReachShare * distanceFactor);
}

void NodePieceBurstLevel::play(const std::string& layoutFile, engine::Node* parent)
{
    _layoutNode = engine::CSLoader::createNode(layoutFile);
    addChild(_layoutNode, 0);
    if (parent != nullptr) {
        parent->addChild(this);
    }
    engine::Node* group = pieceGroupOf(_layoutNode);
    const PieceBurstParameters parameters = PieceBurstParameters::ofGroup(group, true);
    const float time = parameters.seconds();

    if (group != nullptr) {
        const std::vector<engine::Node*> pieces = group->getChildren();
        int farthest = 0;
        for (const engine::Node* piece : pieces) {
            // Every reach depends on this maximum, so it has to be complete before the first piece
            // is sent off.
            farthest = std::max(farthest, distanceOf(piece));
        }
        for (engine::Node* piece : pieces) {
            const int reached = reach(distanceOf(piece), farthest, parameters.distance);
            const float angle = std::atan2(piece->getPositionY(), piece->getPositionX());
            // The two axes draw separate shares, so a piece may leave the straight line from the
            // origin. A piece at (50, 0) with reach 210 lands at x between 105 and 189.
            const float targetX = flightShare() * static_cast<float>(reached) * std::cos(angle);
            const float targetY = flightShare() * static_cast<float>(reached) * std::sin(angle);
            const float duration = preparePiece(piece, parameters, time);
            // MoveTo takes an absolute target in the group's coordinates, not an offset from where
            // the piece stands.
            engine::FiniteTimeAction* fly = engine::MoveTo::create(duration, engine::Vec2(targetX, targetY));
            piece->runAction(engine::Sequence::create(
                engine::Spawn::create(fly, pieceVanishAction(duration, parameters.end), nullptr),
                engine::RemoveSelf::create(), nullptr));
        }
    }
    removeAfterPieces(this, time);
}
