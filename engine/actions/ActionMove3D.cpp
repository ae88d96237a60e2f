/*
 * Moves a node along a straight line, to a point or by an offset. Starting casts the target to
 * Node3D and records its position; update then works from that start alone, so skipped frames add
 * no error. When the cast gives null, depth reads as 0 and is dropped on placing.
 */
#include "engine/actions/ActionMove3D.h"

#include "engine/scene/Node3D.h"

namespace engine {

namespace {

Vec3 positionOf(Node* node, Node3D* node3D)
{
    return node3D != nullptr ? node3D->getPosition3D() : Vec3(node->getPositionX(), node->getPositionY(), 0.0f);
}

void place(Node* node, Node3D* node3D, const Vec3& position)
{
    if (node3D != nullptr) {
        node3D->setPosition3D(position);
    } else {
        node->setPosition(position.x, position.y);
    }
}

} // namespace

MoveTo3D* MoveTo3D::create(float duration, const Vec3& position)
{
    auto* action = new MoveTo3D();
    action->initWithDuration(duration);
    action->_end = position;
    return autoreleased(action);
}

MoveTo3D* MoveTo3D::clone() const
{
    return create(getDuration(), _end);
}

void MoveTo3D::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _target3D = dynamic_cast<Node3D*>(target);
    _start = positionOf(target, _target3D);
}

void MoveTo3D::update(float t)
{
    // From t = 1 on, _end is used as it is, since start plus difference can miss it by float
    // rounding.
    place(_target, _target3D, t >= 1.0f ? _end : _start + (_end - _start) * t);
}

MoveBy3D* MoveBy3D::create(float duration, const Vec3& delta)
{
    auto* action = new MoveBy3D();
    action->initWithDuration(duration);
    action->_delta = delta;
    return autoreleased(action);
}

MoveBy3D* MoveBy3D::clone() const
{
    return create(getDuration(), _delta);
}

void MoveBy3D::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _target3D = dynamic_cast<Node3D*>(target);
    _start = positionOf(target, _target3D);
}

void MoveBy3D::update(float t)
{
    // From (10, 20, 0) with delta (100, 0, 50), t = 0.5 gives (60, 20, 25).
    place(_target, _target3D, _start + _delta * t);
}

} // namespace engine
