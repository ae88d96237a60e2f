#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node with a depth: the 2-D position plus z. Sprites in 3-D and cameras are such nodes; the
// 3-D rotation is the node's own (Node::setRotation3D).
class Node3D : public Node {
public:
    void setPosition3D(const Vec3& position);
    Vec3 getPosition3D() const;
    void setPositionZ(float z) { _positionZ = z; }
    float getPositionZ() const { return _positionZ; }

protected:
    Node3D() = default;

private:
    float _positionZ = 0.0f;
};

} // namespace engine
