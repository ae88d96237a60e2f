/*
 * Splits a 3-D position between the inherited 2-D position and a separate depth field.
 */
#include "engine/scene/Node3D.h"

namespace engine {

void Node3D::setPosition3D(const Vec3& position)
{
    setPosition(position.x, position.y);
    _positionZ = position.z;
}

Vec3 Node3D::getPosition3D() const
{
    return Vec3(getPositionX(), getPositionY(), _positionZ);
}

} // namespace engine
