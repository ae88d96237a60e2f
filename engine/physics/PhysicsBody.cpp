/*
 * A body keeps its settings in plain fields and, while _body is set, copies changes into a live
 * Box2D body. The factories describe one shape each and hand it to createWithShape; no Box2D
 * object exists until PhysicsWorld::createBody reads these fields and sets _body. Setters
 * therefore store the value first and then update the live body, while getters prefer the live
 * value. Box2D works in metres and counter-clockwise radians, so lengths and speeds are scaled and
 * angles change sign on the way through.
 */
#include "engine/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include <cmath>
#include <utility>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

constexpr float kMetresPerPoint = 1.0f / PhysicsWorld::kPointsPerMetre;

b2Vec2 toMetres(const Vec2& points)
{
    return {points.x * kMetresPerPoint, points.y * kMetresPerPoint};
}

} // namespace

PhysicsBody::~PhysicsBody() = default;

// The body comes back autoreleased: it lasts only if something holds it, as a world does once the
// body is added.
PhysicsBody* PhysicsBody::createWithShape(PhysicsShape shape)
{
    auto* body = new PhysicsBody();
    body->_shapes.push_back(std::move(shape));
    body->autorelease();
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset)
{
    PhysicsShape shape;
    shape.kind = PhysicsShape::Kind::Circle;
    shape.radius = radius;
    shape.offset = offset;
    shape.material = material;
    return createWithShape(std::move(shape));
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset)
{
    PhysicsShape shape;
    shape.kind = PhysicsShape::Kind::Box;
    shape.size = size;
    shape.offset = offset;
    shape.material = material;
    return createWithShape(std::move(shape));
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border,
                                        const Vec2& offset)
{
    const float w = size.width / 2.0f;
    const float h = size.height / 2.0f;
    // A size of 100 by 40 gives corners from (-50, -20) to (50, 20). The side from the last corner
    // back to the first is added when the world builds the fixtures.
    return createEdgePolygon({{-w, -h}, {w, -h}, {w, h}, {-w, h}}, material, border, offset);
}

PhysicsBody* PhysicsBody::createEdgePolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                            float border, const Vec2& offset)
{
    return createWithLines(PhysicsShape::Kind::Outline, points, material, border, offset);
}

PhysicsBody* PhysicsBody::createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                          float border, const Vec2& offset)
{
    return createWithLines(PhysicsShape::Kind::Chain, points, material, border, offset);
}

// The points are stored as given. Scaling, dropping near-duplicates and closing an outline wait
// for the world, since they depend on the node's scale.
PhysicsBody* PhysicsBody::createWithLines(PhysicsShape::Kind kind, const std::vector<Vec2>& points,
                                          const PhysicsMaterial& material, float border, const Vec2& offset)
{
    PhysicsShape shape;
    shape.kind = kind;
    shape.points = points;
    shape.offset = offset;
    shape.border = border;
    shape.material = material;
    return createWithShape(std::move(shape));
}

void PhysicsBody::setDynamic(bool dynamic)
{
    _dynamic = dynamic;
    if (_body != nullptr) {
        // SetType makes Box2D work out the mass from the densities again, so a mass set by hand
        // must be applied after it. A body that has already followed a moving node returns to
        // kinematic, not static.
        _body->SetType(dynamic ? b2_dynamicBody : (_kinematic ? b2_kinematicBody : b2_staticBody));
        applyMass();
    }
}

void PhysicsBody::setGravityEnable(bool enabled)
{
    _gravityEnabled = enabled;
    if (_body != nullptr) {
        _body->SetGravityScale(enabled ? 1.0f : 0.0f);
        // A sleeping body is not simulated, so without this a resting body would not react to the
        // change.
        _body->SetAwake(true);
    }
}

void PhysicsBody::setRotationEnable(bool enabled)
{
    _rotationEnabled = enabled;
    if (_body != nullptr) {
        // Fixing or freeing the rotation also resets the mass data to the densities, hence
        // applyMass afterwards.
        _body->SetFixedRotation(!enabled);
        applyMass();
    }
}

void PhysicsBody::setMass(float mass)
{
    _mass = mass;
    applyMass();
}

void PhysicsBody::applyMass()
{
    // With no live body the mass simply waits in _mass; createBody calls this again once the
    // fixtures exist.
    if (_body == nullptr || !_dynamic || _mass <= 0.0f) {
        return;
    }
    // The densities first, for the turning inertia of the shapes; then the mass asked for.
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    const float inertiaPerMass = data.mass > 0.0f ? data.I / data.mass : 0.0f;
    data.mass = _mass;
    // Keeps the distribution of mass and changes only its amount: if the densities give mass 2 and
    // inertia 6, a requested mass of 5 gets inertia 15.
    data.I = inertiaPerMass * _mass;
    _body->SetMassData(&data);
}

float PhysicsBody::getMass() const
{
    if (_body != nullptr) {
        return _body->GetMass();
    }
    // Before the body is in a world the densities have not been added up, so a mass not set by
    // hand reads as 0.
    return _mass > 0.0f ? _mass : 0.0f;
}

void PhysicsBody::setVelocity(const Vec2& velocity)
{
    _velocity = velocity;
    if (_body != nullptr) {
        _body->SetLinearVelocity(toMetres(velocity));
        _body->SetAwake(true);
    }
}

Vec2 PhysicsBody::getVelocity() const
{
    if (_body == nullptr) {
        return _velocity;
    }
    const b2Vec2 v = _body->GetLinearVelocity();
    return {v.x * PhysicsWorld::kPointsPerMetre, v.y * PhysicsWorld::kPointsPerMetre};
}

void PhysicsBody::setAngularVelocity(float degreesPerSecond)
{
    _angularVelocity = degreesPerSecond;
    if (_body != nullptr) {
        // Degrees here run clockwise and Box2D's radians counter-clockwise: 90 becomes about
        // -1.57.
        _body->SetAngularVelocity(-degreesToRadians(degreesPerSecond));
        _body->SetAwake(true);
    }
}

float PhysicsBody::getAngularVelocity() const
{
    return _body != nullptr ? -radiansToDegrees(_body->GetAngularVelocity()) : _angularVelocity;
}

void PhysicsBody::setRestitution(float restitution)
{
    // The shapes are changed as well as the fixtures because new fixtures are built from them if
    // the body is added to a world again.
    for (PhysicsShape& shape : _shapes) {
        shape.material.restitution = restitution;
    }
    if (_body != nullptr) {
        for (b2Fixture* f = _body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            f->SetRestitution(restitution);
        }
    }
}

void PhysicsBody::setFriction(float friction)
{
    for (PhysicsShape& shape : _shapes) {
        shape.material.friction = friction;
    }
    if (_body != nullptr) {
        for (b2Fixture* f = _body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            f->SetFriction(friction);
        }
    }
}

namespace {

// Starts from each fixture's present filter so that its group index survives. SetFilterData also
// makes Box2D check existing contacts against the new masks.
void refilter(b2Body* body, std::uint32_t category, std::uint32_t collision)
{
    if (body == nullptr) {
        return;
    }
    for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        b2Filter filter = f->GetFilterData();
        // Box2D filters hold 16 bits: a category of 0x10002 collides as 0x0002.
        filter.categoryBits = static_cast<uint16>(category & 0xFFFFu);
        filter.maskBits = static_cast<uint16>(collision & 0xFFFFu);
        f->SetFilterData(filter);
    }
}

} // namespace

void PhysicsBody::setCategoryBitmask(std::uint32_t mask)
{
    _category = mask;
    refilter(_body, _category, _collision);
}

void PhysicsBody::setContactTestBitmask(std::uint32_t mask)
{
    // Box2D is not told: the world's contact collector reads this mask, with all 32 bits, whenever
    // a contact begins.
    _contactTest = mask;
}

void PhysicsBody::setCollisionBitmask(std::uint32_t mask)
{
    _collision = mask;
    refilter(_body, _category, _collision);
}

Vec2 PhysicsBody::getPosition() const
{
    if (_body != nullptr) {
        const b2Vec2 p = _body->GetPosition();
        return {p.x * PhysicsWorld::kPointsPerMetre, p.y * PhysicsWorld::kPointsPerMetre};
    }
    if (_node == nullptr) {
        return {};
    }
    const Node* parent = _node->getParent();
    // A node's position is relative to its parent, so it is converted to match the world points of
    // the live case.
    return parent != nullptr ? parent->convertToWorldSpace(_node->getPosition()) : _node->getPosition();
}

float PhysicsBody::getRotation() const
{
    if (_body != nullptr) {
        return -radiansToDegrees(_body->GetAngle());
    }
    return _node != nullptr ? _node->getRotation() : 0.0f;
}

} // namespace engine
