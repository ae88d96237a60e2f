#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Node.h"

class b2World;

namespace engine {

class EventListenerCustom;

// Two bodies that began to touch during a step.
struct PhysicsContact {
    PhysicsWorld* world = nullptr;
    PhysicsBody* bodyA = nullptr;
    PhysicsBody* bodyB = nullptr;
    Node* nodeA() const { return bodyA != nullptr ? bodyA->getNode() : nullptr; }
    Node* nodeB() const { return bodyB != nullptr ? bodyB->getNode() : nullptr; }
};

// Contact listeners are custom-event listeners of the event dispatcher: added with scene-graph
// priority on a node, they hear only while that node runs and go with it.
class EventListenerPhysicsContact {
public:
    static constexpr const char* kBeginEventName = "__physics_contact_begin";
    // The answer of `onBegin` is not used: contacts are reported after the step that made them.
    static EventListenerCustom* create(std::function<bool(PhysicsContact&)> onBegin);
};

// A 2-D physics world over Box2D, as a node: add it to the scene whose nodes carry its bodies.
//
// Timing. While the world's node runs, it steps in phase 4 of the frame (the per-frame updates),
// at priority kStepPriority, that is before the updates the game schedules: actions have moved
// the nodes, the world steps, then the game's updates see where the bodies went. Steps are always
// 1/60 s; a frame runs as many as its time holds (at most kMaxStepsPerFrame), so the same inputs
// give the same motion at any frame rate.
//
// Before a step every body looks at its node (see PhysicsBody); during the step the world is
// locked and the contacts that begin are only collected; after it, each is dispatched once as a
// "__physics_contact_begin" custom event to the contact listeners, in the order Box2D found them.
// A body whose node is not in a running scene takes no part.
//
// Units: Box2D works in metres and moves a body at most 2 m a step, so the world keeps
// kPointsPerMetre scene points to a metre (a falling ball could not pass 120 points a second at
// one point a metre).
class PhysicsWorld : public Node {
public:
    static constexpr float kPointsPerMetre = 32.0f;
    static constexpr float kStepSeconds = 1.0f / 60.0f;
    static constexpr int kMaxStepsPerFrame = 4;
    static constexpr int kStepPriority = -1000;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    static PhysicsWorld* create(const Vec2& gravity);

    // Contacts that close slower than this (points a second) do not bounce: without it a ball of
    // high restitution keeps hopping on what it should come to rest on. Box2D's own is 1 m/s.
    void setRestitutionThreshold(float pointsPerSecond);
    float getRestitutionThreshold() const { return _restitutionThreshold; }

    // Gravity in points per second squared.
    void setGravity(const Vec2& gravity);
    Vec2 getGravity() const { return _gravity; }

    // The body now follows `node`, from where the node is. A body already in a world, or a
    // missing node or body, is refused (false).
    bool addBody(Node* node, PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    void removeAllBodies();
    const std::vector<RefPtr<PhysicsBody>>& getBodies() const { return _bodies; }

    // One step of 1/60 s now, whatever the frame does (tests, headless simulation).
    void step();
    std::uint64_t getStepCount() const { return _steps; }

    void update(float dt) override;

protected:
    PhysicsWorld();
    ~PhysicsWorld() override;
    bool init() override;

private:
    class ContactCollector;

    void createBody(PhysicsBody* body);
    void destroyBody(PhysicsBody* body);
    void followNodes();
    void moveNodes();
    void dispatchContacts();

    Vec2 _gravity;
    float _restitutionThreshold = kPointsPerMetre;
    std::unique_ptr<b2World> _world;
    std::unique_ptr<ContactCollector> _collector;
    std::vector<RefPtr<PhysicsBody>> _bodies;
    double _pending = 0.0;
    std::uint64_t _steps = 0;
    // The steps still to run in this frame, this one included: a node moved by actions once a
    // frame spreads its move over them, so its body pushes at the node's speed at any frame rate.
    int _stepsLeftInFrame = 1;
};

} // namespace engine
