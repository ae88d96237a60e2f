#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class Node3D;

// Moves a node in three dimensions (a camera's zoom, a 3-D sprite). On a node without depth only
// x and y move.
class MoveTo3D : public ActionInterval {
public:
    static MoveTo3D* create(float duration, const Vec3& position);
    MoveTo3D* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveTo3D() = default;
    Vec3 _end;
    Vec3 _start;
    Node3D* _target3D = nullptr;
};

class MoveBy3D : public ActionInterval {
public:
    static MoveBy3D* create(float duration, const Vec3& delta);
    MoveBy3D* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveBy3D() = default;
    Vec3 _delta;
    Vec3 _start;
    Node3D* _target3D = nullptr;
};

} // namespace engine
