/*
 * Shows a reward travelling along a Bezier curve as a temporary icon that removes itself on
 * arrival. flyRewardIcon builds the icon and puts it at the start, then runs the curve from
 * rewardPath on it.
 */
#include "events/dice/RewardFlight.h"

#include "common/Placement.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"
#include "stores/ItemInventory.h"

namespace {

constexpr float kFlightSeconds = 1.0f;
constexpr float kBend = 0.3f;
constexpr float kFirstControl = 0.3f;
constexpr float kSecondControl = 0.7f;
constexpr int kFlightZ = 20;

} // namespace

engine::ActionInterval* rewardPath(const engine::Vec2& from, const engine::Vec2& to, float seconds)
{
    // The curve holds no start point: BezierTo sets out from wherever its node stands, so place
    // the node at `from` before running it.
    engine::BezierConfig path;
    path.endPosition = to;
    // Both control points take the same bend and differ in their place along the way, 0.3 and 0.7.
    path.controlPoint_1 = controlPointRight(from, to, kBend, kFirstControl);
    path.controlPoint_2 = controlPointRight(from, to, kBend, kSecondControl);
    return engine::BezierTo::create(seconds, path);
}

void flyRewardIcon(GameItem kind, int amount, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                   float scale)
{
    if (parent == nullptr) {
        return;
    }
    engine::Node* icon = ItemInventory::itemIconNode(kind, amount, 0, false);
    if (icon == nullptr) {
        // An item without an icon flies as an empty node, so the steps below need no special case.
        icon = engine::Node::create();
    }
    icon->setPosition(from);
    icon->setScale(scale);
    parent->addChild(icon, kFlightZ);
    icon->runAction(engine::Sequence::create(rewardPath(from, to, kFlightSeconds), engine::RemoveSelf::create(), nullptr));
}
