/*
 * Runs a Box2D world as a scene node and keeps bodies and nodes in step. The scheduled update cuts
 * frame time into fixed steps; each step first carries node movements into the bodies, then
 * simulates, then writes dynamic bodies back to their nodes, and finally reports the contacts
 * collected meanwhile. _placedAt and _placedAngle link the two directions: they record where a
 * node was left, so a later difference means the game moved it. Each body in _bodies has a live
 * b2Body, made by createBody on adding and destroyed by destroyBody on removal.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Timing.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

namespace engine {

namespace {

constexpr float kMetresPerPoint = 1.0f / PhysicsWorld::kPointsPerMetre;
// A node found further from its body than a step can carry it jumped there: its body jumps too.
constexpr float kLargestFollowMetres = 1.0f;
// Both limits apply to the share of a movement that falls to one step, not to the whole frame.
constexpr float kLargestFollowRadians = kPi / 4.0f;
// Below this a node counts as where its body left it (points, radians).
constexpr float kPlacedTolerance = 1e-3f;
constexpr float kAngleTolerance = 1e-5f;

// Where a node stands in the world: its anchor, its turn (radians, counter-clockwise) and the
// scale its shapes take.
struct Pose {
    Vec2 position;
    float angle = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

// Takes the transform apart: the x axis gives the angle and the x scale, and the determinant
// divided by the x scale gives the y scale with its sign. A node scaled (-2, 3) without rotation
// comes out as a half turn with scale (2, -3), which is the same placement. An x scale of 0 makes
// both scales 0.
Pose poseOf(const Node* node)
{
    const AffineTransform t = node->getNodeToWorldTransform();
    Pose pose;
    pose.position = t.apply(node->getAnchorPointInPoints());
    pose.angle = std::atan2(t.b, t.a);
    const float scaleX = std::hypot(t.a, t.b);
    pose.scale = {scaleX, scaleX > 0.0f ? (t.a * t.d - t.b * t.c) / scaleX : 0.0f};
    return pose;
}

// A null node counts as unturned, so moveNodes can pass the parent of a node that has none.
float angleOf(const Node* node)
{
    if (node == nullptr) {
        return 0.0f;
    }
    const AffineTransform t = node->getNodeToWorldTransform();
    return std::atan2(t.b, t.a);
}

b2Vec2 toMetres(const Vec2& points)
{
    return {points.x * kMetresPerPoint, points.y * kMetresPerPoint};
}

Vec2 toPoints(const b2Vec2& metres)
{
    return {metres.x * PhysicsWorld::kPointsPerMetre, metres.y * PhysicsWorld::kPointsPerMetre};
}

float shortestTurn(float from, float to)
{
    // The result lies between minus and plus half a turn: from 350 to 10 degrees is +20, not -340.
    return std::remainder(to - from, 2.0f * kPi);
}

// The shape's points in the body's metres: offset, then scaled as the node is.
std::vector<b2Vec2> shapePoints(const PhysicsShape& shape, const Vec2& scale)
{
    std::vector<b2Vec2> points;
    points.reserve(shape.points.size());
    for (const Vec2& p : shape.points) {
        const b2Vec2 v = toMetres({(p.x + shape.offset.x) * scale.x, (p.y + shape.offset.y) * scale.y});
        // Box2D refuses points closer than its slop to the one before.
        if (points.empty() || b2DistanceSquared(points.back(), v) > 4.0f * b2_linearSlop * b2_linearSlop) {
            // The comparison is with the last point kept, not the last one given, so a run of tiny
            // steps still yields a point once it has gone more than twice the slop.
            points.push_back(v);
        }
    }
    return points;
}

void addFixture(b2Body* body, const b2Shape& shape, const PhysicsShape& spec, const PhysicsBody* owner,
                float restitutionThreshold)
{
    b2FixtureDef def;
    def.shape = &shape;
    def.density = spec.material.density;
    def.restitution = spec.material.restitution;
    def.friction = spec.material.friction;
    def.restitutionThreshold = restitutionThreshold;
    def.filter.categoryBits = static_cast<uint16>(owner->getCategoryBitmask() & 0xFFFFu);
    def.filter.maskBits = static_cast<uint16>(owner->getCollisionBitmask() & 0xFFFFu);
    // A plain pointer without a reference. It stays valid because _bodies holds the body until
    // destroyBody destroys its fixtures.
    def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    // Box2D copies the shape, so callers may pass one that lives on their stack.
    body->CreateFixture(&def);
}

// Each segment becomes a fixture of its own: four points give three, and fewer than two points
// give none.
void addSegments(b2Body* body, const std::vector<b2Vec2>& points, const PhysicsShape& spec, const PhysicsBody* owner,
                 float threshold)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(points[i - 1], points[i]);
        addFixture(body, edge, spec, owner, threshold);
    }
}

// A shape scaled down to nothing, or nearly so for a box, adds no fixture; the body still exists
// without it.
void addShape(b2Body* body, const PhysicsShape& spec, const Vec2& scale, const PhysicsBody* owner, float threshold)
{
    switch (spec.kind) {
    case PhysicsShape::Kind::Circle: {
        b2CircleShape circle;
        circle.m_p = toMetres({spec.offset.x * scale.x, spec.offset.y * scale.y});
        // A circle cannot become an ellipse, so it takes the mean of the two scales: radius 20 at
        // scale (1, 3) becomes 40 points, then metres.
        circle.m_radius = spec.radius * kMetresPerPoint * (std::fabs(scale.x) + std::fabs(scale.y)) / 2.0f;
        if (circle.m_radius > 0.0f) {
            addFixture(body, circle, spec, owner, threshold);
        }
        break;
    }
    case PhysicsShape::Kind::Box: {
        // A mirrored node has a negative scale, but half sizes must be positive. The offset below
        // keeps the sign, so the box still lands on the mirrored side.
        const float halfWidth = spec.size.width / 2.0f * std::fabs(scale.x) * kMetresPerPoint;
        const float halfHeight = spec.size.height / 2.0f * std::fabs(scale.y) * kMetresPerPoint;
        if (halfWidth > b2_linearSlop && halfHeight > b2_linearSlop) {
            b2PolygonShape box;
            box.SetAsBox(halfWidth, halfHeight, toMetres({spec.offset.x * scale.x, spec.offset.y * scale.y}), 0.0f);
            addFixture(body, box, spec, owner, threshold);
        }
        break;
    }
    case PhysicsShape::Kind::Outline: {
        // A closed run of two-sided segments, not a Box2D polygon (at most eight points) nor a
        // one-sided loop chain (this Box2D lets a circle through such a loop at its corners).
        std::vector<b2Vec2> points = shapePoints(spec, scale);
        // Points at the end that repeat the first are dropped, or closing the outline would add a
        // segment of almost no length. A square given as five points, the last equal to the first,
        // is cut to four here and closed again below into four segments.
        while (points.size() > 1 && b2DistanceSquared(points.front(), points.back()) <=
                                        4.0f * b2_linearSlop * b2_linearSlop) {
            points.pop_back();
        }
        // Two remaining points stay a single segment; closing them would lay a second one over the
        // first.
        if (points.size() > 2) {
            points.push_back(points.front());
        }
        addSegments(body, points, spec, owner, threshold);
        break;
    }
    case PhysicsShape::Kind::Chain:
        addSegments(body, shapePoints(spec, scale), spec, owner, threshold);
        break;
    }
}

} // namespace

// Collects the contacts that begin during a step (the world is locked then) and mixes the
// materials of the touching shapes.
class PhysicsWorld::ContactCollector : public b2ContactListener {
public:
    // Holds references, so both bodies outlive listeners that remove them before the pair's turn
    // comes.
    struct Pair {
        RefPtr<PhysicsBody> a;
        RefPtr<PhysicsBody> b;
    };

    // Called for each pair of fixtures, not of bodies: a ball touching two segments of one outline
    // at a corner adds two pairs. Bodies whose collision masks exclude each other make no contact
    // and never get here.
    void BeginContact(b2Contact* contact) override
    {
        auto* a = reinterpret_cast<PhysicsBody*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<PhysicsBody*>(contact->GetFixtureB()->GetUserData().pointer);
        if (a == nullptr || b == nullptr) {
            return;
        }
        if ((a->getCategoryBitmask() & b->getContactTestBitmask()) != 0 ||
            (b->getCategoryBitmask() & a->getContactTestBitmask()) != 0) {
            pairs.push_back({a, b});
        }
    }

    // Box2D would mix with the larger restitution and the root of the friction product. This runs
    // in every step for a touching contact being simulated, so a later setRestitution or
    // setFriction also reaches contacts that already exist.
    void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override
    {
        const b2Fixture* a = contact->GetFixtureA();
        const b2Fixture* b = contact->GetFixtureB();
        contact->SetRestitution(a->GetRestitution() * b->GetRestitution());
        contact->SetFriction(a->GetFriction() * b->GetFriction());
    }

    std::vector<Pair> pairs;
};

EventListenerCustom* EventListenerPhysicsContact::create(std::function<bool(PhysicsContact&)> onBegin)
{
    return EventListenerCustom::create(kBeginEventName, [onBegin = std::move(onBegin)](EventCustom* event) {
        if (auto* contact = static_cast<PhysicsContact*>(event->getUserData()); contact != nullptr && onBegin) {
            // The contact lives on the stack of dispatchContacts, so a handler must not keep the
            // reference. The value it returns is ignored.
            onBegin(*contact);
        }
    });
}

PhysicsWorld* PhysicsWorld::create(const Vec2& gravity)
{
    auto* world = new PhysicsWorld();
    // Must come before init, which builds the Box2D world with this gravity.
    world->_gravity = gravity;
    if (!world->init()) {
        delete world;
        return nullptr;
    }
    world->autorelease();
    return world;
}

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld()
{
    // Done while the Box2D world still exists, so bodies held elsewhere do not keep pointers into
    // it.
    removeAllBodies();
}

bool PhysicsWorld::init()
{
    if (!Node::init()) {
        return false;
    }
    _world = std::make_unique<b2World>(toMetres(_gravity));
    _collector = std::make_unique<ContactCollector>();
    // Box2D keeps only the pointer; _collector owns the listener and has to last as long as the
    // world steps.
    _world->SetContactListener(_collector.get());
    scheduleUpdateWithPriority(kStepPriority);
    return true;
}

void PhysicsWorld::setRestitutionThreshold(float pointsPerSecond)
{
    _restitutionThreshold = pointsPerSecond;
    for (const RefPtr<PhysicsBody>& body : _bodies) {
        for (b2Fixture* f = body->_body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            f->SetRestitutionThreshold(pointsPerSecond * kMetresPerPoint);
        }
    }
}

void PhysicsWorld::setGravity(const Vec2& gravity)
{
    _gravity = gravity;
    _world->SetGravity(toMetres(gravity));
}

// Refuses a body that already belongs to a world, this one included. The node and world are set
// before createBody, which reads the node's pose.
bool PhysicsWorld::addBody(Node* node, PhysicsBody* body)
{
    if (node == nullptr || body == nullptr || body->_world != nullptr) {
        return false;
    }
    body->_node = node;
    body->_world = this;
    _bodies.emplace_back(body);
    createBody(body);
    return true;
}

void PhysicsWorld::createBody(PhysicsBody* body)
{
    const Pose pose = poseOf(body->_node.get());
    b2BodyDef def;
    // Bodies that are not dynamic start static; followNodes makes one kinematic the first time its
    // node moves.
    def.type = body->_dynamic ? b2_dynamicBody : b2_staticBody;
    def.position = toMetres(pose.position);
    def.angle = pose.angle;
    def.fixedRotation = !body->_rotationEnabled;
    def.gravityScale = body->_gravityEnabled ? 1.0f : 0.0f;
    def.linearVelocity = toMetres(body->_velocity);
    def.angularVelocity = -degreesToRadians(body->_angularVelocity);
    def.userData.pointer = reinterpret_cast<uintptr_t>(body);
    body->_body = _world->CreateBody(&def);
    body->_scale = pose.scale;
    body->_kinematic = false;
    // Recording the starting pose keeps the first followNodes from taking it for a move by the
    // game.
    body->_placedAt = pose.position;
    body->_placedAngle = pose.angle;
    for (const PhysicsShape& shape : body->_shapes) {
        addShape(body->_body, shape, pose.scale, body, _restitutionThreshold * kMetresPerPoint);
    }
    // Has to follow the fixtures: adding one with a density recomputes the mass and would
    // overwrite a mass set by hand.
    body->applyMass();
}

void PhysicsWorld::destroyBody(PhysicsBody* body)
{
    if (body->_body != nullptr) {
        // What the body was doing is kept, should it be added again.
        body->_velocity = body->getVelocity();
        body->_angularVelocity = body->getAngularVelocity();
        _world->DestroyBody(body->_body);
        // From here on the body's setters and getters fall back to its stored fields.
        body->_body = nullptr;
    }
    body->_world = nullptr;
    body->_node.reset();
}

void PhysicsWorld::removeBody(PhysicsBody* body)
{
    const auto it = std::find_if(_bodies.begin(), _bodies.end(),
                                 [body](const RefPtr<PhysicsBody>& held) { return held.get() == body; });
    if (it == _bodies.end()) {
        return;
    }
    // The list may hold the last reference; without this one, erase could delete the body before
    // destroyBody uses it.
    const RefPtr<PhysicsBody> keep = *it;
    _bodies.erase(it);
    destroyBody(body);
}

void PhysicsWorld::removeAllBodies()
{
    // The list is taken out first, so code that runs as nodes are released finds _bodies empty
    // instead of half processed. The local list keeps the bodies alive until the loop ends.
    std::vector<RefPtr<PhysicsBody>> bodies = std::move(_bodies);
    _bodies.clear();
    for (const RefPtr<PhysicsBody>& body : bodies) {
        destroyBody(body.get());
    }
}

void PhysicsWorld::update(float dt)
{
    _pending += dt;
    // Only whole steps run and the rest is carried over: with two and a half steps pending, two
    // run and half a step waits, if the cap allows two. The epsilon keeps a rounding error from
    // putting off a step that is due.
    const int steps =
        std::min(kMaxStepsPerFrame, static_cast<int>(std::floor((_pending + kTimeEpsilon) / kStepSeconds)));
    for (int i = 0; i < steps; ++i) {
        _pending -= kStepSeconds;
        // Lets followNodes spread a node's movement over the frame. With three steps it takes 1/3,
        // then 1/2, then all of what is left, which makes three equal parts.
        _stepsLeftInFrame = steps - i;
        step();
    }
    _stepsLeftInFrame = 1;
    if (_pending + kTimeEpsilon >= kStepSeconds) {
        // A stalled frame: the world goes on from now instead of catching up for ever.
        _pending = 0.0;
    }
}

// The order matters: movements by the game must enter before the simulation, and nodes must be in
// place before listeners look at them. Listeners run after Step, when the Box2D world is unlocked
// and bodies may be added or removed.
void PhysicsWorld::step()
{
    followNodes();
    _world->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    ++_steps;
    moveNodes();
    dispatchContacts();
}

void PhysicsWorld::followNodes()
{
    for (const RefPtr<PhysicsBody>& held : _bodies) {
        PhysicsBody* body = held.get();
        b2Body* b = body->_body;
        const Node* node = body->_node.get();
        const bool running = node->isRunning();
        if (b->IsEnabled() != running) {
            // A disabled body keeps its velocity but loses its contacts, so those it still has on
            // returning begin, and are reported, anew.
            b->SetEnabled(running);
        }
        if (!running) {
            continue;
        }
        const Pose pose = poseOf(node);
        if (body->_dynamic) {
            // The node is compared with where it was left, not with the body: when rotation is off
            // the body's angle may differ from the node's without the game having moved anything.
            if (pose.position.distance(body->_placedAt) > kPlacedTolerance ||
                std::fabs(shortestTurn(body->_placedAngle, pose.angle)) > kAngleTolerance) {
                b->SetTransform(toMetres(pose.position), pose.angle);
                b->SetAwake(true);
            }
            continue;
        }
        const b2Vec2 target = toMetres(pose.position);
        // This step's share of the way still to go in the frame.
        const float share = 1.0f / static_cast<float>(_stepsLeftInFrame);
        const b2Vec2 move = share * (target - b->GetPosition());
        const float turn = share * shortestTurn(b->GetAngle(), pose.angle);
        if (move.LengthSquared() <= 1e-12f && std::fabs(turn) <= kAngleTolerance) {
            if (body->_kinematic) {
                // A kinematic body keeps its velocity until told otherwise, so without this it
                // would drift on after its node has stopped.
                b->SetLinearVelocity(b2Vec2_zero);
                b->SetAngularVelocity(0.0f);
            }
            continue;
        }
        if (!body->_kinematic) {
            // Comes before the velocities, which a static body ignores. The body stays kinematic
            // when its node rests, because each change of type destroys its contacts and they
            // would begin again.
            b->SetType(b2_kinematicBody);
            body->_kinematic = true;
        }
        if (move.Length() > kLargestFollowMetres || std::fabs(turn) > kLargestFollowRadians) {
            // A jump goes the whole way at once, not just this step's share, and with no velocity,
            // so whatever is met there is not struck at a huge speed.
            b->SetTransform(target, pose.angle);
            b->SetLinearVelocity(b2Vec2_zero);
            b->SetAngularVelocity(0.0f);
        } else {
            // Over one step this velocity covers exactly the distance in move, and bodies in the
            // way are pushed at that speed.
            b->SetLinearVelocity((1.0f / kStepSeconds) * move);
            b->SetAngularVelocity(turn / kStepSeconds);
        }
    }
}

void PhysicsWorld::moveNodes()
{
    for (const RefPtr<PhysicsBody>& held : _bodies) {
        PhysicsBody* body = held.get();
        b2Body* b = body->_body;
        Node* node = body->_node.get();
        if (!body->_dynamic || !b->IsEnabled()) {
            continue;
        }
        const Vec2 position = toPoints(b->GetPosition());
        Node* parent = node->getParent();
        // Box2D gives world coordinates, but a node's position is set in those of its parent.
        node->setPosition(parent != nullptr ? parent->convertToNodeSpace(position) : position);
        if (body->_rotationEnabled) {
            // The parent's turn is taken off and the sign changed to clockwise: a body at 90
            // degrees counter-clockwise under a parent at 30 gives its node a rotation of -60.
            node->setRotation(-radiansToDegrees(b->GetAngle() - angleOf(parent)));
        }
        // Read back from the node, not copied from the body, so that rounding, or an angle not
        // passed on, is not taken for a move by the game in the next step.
        const Pose placed = poseOf(node);
        body->_placedAt = placed.position;
        body->_placedAngle = placed.angle;
    }
}

void PhysicsWorld::dispatchContacts()
{
    if (_collector->pairs.empty()) {
        return;
    }
    std::vector<ContactCollector::Pair> pairs;
    // Taken out of the collector first, so a listener that causes new contacts does not change the
    // list being walked.
    pairs.swap(_collector->pairs);
    for (const ContactCollector::Pair& pair : pairs) {
        // A listener may have taken a body out of the world meanwhile.
        if (pair.a->getWorld() != this || pair.b->getWorld() != this) {
            continue;
        }
        PhysicsContact contact{this, pair.a.get(), pair.b.get()};
        getEventDispatcher()->dispatchCustomEvent(EventListenerPhysicsContact::kBeginEventName, &contact);
    }
    // Keep the buffer's room for the next step.
    pairs.clear();
    // Contacts collected while the listeners ran are left in place for the next dispatch; the old
    // buffer goes back only if there are none.
    if (_collector->pairs.empty()) {
        _collector->pairs.swap(pairs);
    }
}

} // namespace engine
