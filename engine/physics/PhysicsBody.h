#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class b2Body;

namespace engine {

class PhysicsWorld;

// What a shape is made of. A contact bounces with the product of the two restitutions and rubs
// with the product of the two frictions, so a ball of 1.1 on a peg of 0.8 keeps 88 % of its speed
// and nothing bounces off a cup of 0.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

// One shape of a body, in the points of its node measured from the node's anchor point. Lines
// (outlines and chains) are solid from both sides.
struct PhysicsShape {
    enum class Kind {
        Circle,   // `radius` around `offset`
        Box,      // a solid box of `size` centred on `offset`
        Outline,  // a closed outline through `points` (an edge box, an edge polygon)
        Chain,    // an open run of segments through `points`
    };
    Kind kind = Kind::Circle;
    float radius = 0.0f;
    Size size;
    std::vector<Vec2> points;
    Vec2 offset;
    // The width a debug drawing would give the lines; collisions take edges as thin.
    float border = 1.0f;
    PhysicsMaterial material;
};

// A rigid body that follows a node of the scene graph, owned by a PhysicsWorld once added to it
// (PhysicsWorld::addBody). Units are those of the scene: points, points a second, degrees of the
// node; the world converts to its own.
//
// A dynamic body moves its node: after each step the node takes the body's place (and its
// rotation, when rotation is on). A node the game moves itself in between carries its body with
// it: the body jumps to the node's new place, keeping its velocity.
// A body that is not dynamic stays where its node is; a node turned or moved by actions makes its
// body a moving one that pushes what it meets, at the speed the node moved.
//
// A body takes the node's scale when it is added; a later change of scale does not resize it.
class PhysicsBody : public Ref {
public:
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {}, const Vec2& offset = {});
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = {}, const Vec2& offset = {});
    // The outline of a box of `size` (its inside is hollow: a body that starts inside stays inside).
    static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = {}, float border = 1.0f,
                                      const Vec2& offset = {});
    // A closed outline through the points, however many.
    static PhysicsBody* createEdgePolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                          float border = 1.0f, const Vec2& offset = {});
    // Segments from each point to the next, not closed unless the last point repeats the first.
    static PhysicsBody* createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                        float border = 1.0f, const Vec2& offset = {});

    const std::vector<PhysicsShape>& getShapes() const { return _shapes; }

    // New bodies are dynamic; shapes without area (outlines, chains) make a dynamic body of
    // mass 1.
    void setDynamic(bool dynamic);
    bool isDynamic() const { return _dynamic; }
    void setGravityEnable(bool enabled);
    bool isGravityEnabled() const { return _gravityEnabled; }
    void setRotationEnable(bool enabled);
    bool isRotationEnabled() const { return _rotationEnabled; }
    // Replaces the mass the densities give; the turning inertia scales with it.
    void setMass(float mass);
    float getMass() const;

    // Points a second; degrees a second, clockwise like the node's rotation.
    void setVelocity(const Vec2& velocity);
    Vec2 getVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    float getAngularVelocity() const;

    // For every shape of the body.
    void setRestitution(float restitution);
    void setFriction(float friction);

    // A contact between two bodies is reported when either's category meets the other's test
    // mask; the test mask is 0 (no reports) until set. Bodies collide when both categories meet
    // the other's collision mask (the lowest 16 bits count).
    void setCategoryBitmask(std::uint32_t mask);
    void setContactTestBitmask(std::uint32_t mask);
    void setCollisionBitmask(std::uint32_t mask);
    std::uint32_t getCategoryBitmask() const { return _category; }
    std::uint32_t getContactTestBitmask() const { return _contactTest; }
    std::uint32_t getCollisionBitmask() const { return _collision; }

    // Where the body is, in world points (the node's anchor), and how it is turned (degrees,
    // clockwise). Before it is in a world: its node's.
    Vec2 getPosition() const;
    float getRotation() const;

    Node* getNode() const { return _node.get(); }
    PhysicsWorld* getWorld() const { return _world; }

protected:
    PhysicsBody() = default;
    ~PhysicsBody() override;

private:
    friend class PhysicsWorld;

    static PhysicsBody* createWithShape(PhysicsShape shape);
    static PhysicsBody* createWithLines(PhysicsShape::Kind kind, const std::vector<Vec2>& points,
                                        const PhysicsMaterial& material, float border, const Vec2& offset);
    void applyMass();

    std::vector<PhysicsShape> _shapes;
    bool _dynamic = true;
    bool _gravityEnabled = true;
    bool _rotationEnabled = true;
    float _mass = -1.0f; // -1: what the densities give
    Vec2 _velocity;
    float _angularVelocity = 0.0f;
    std::uint32_t _category = 0xFFFFFFFFu;
    std::uint32_t _contactTest = 0;
    std::uint32_t _collision = 0xFFFFFFFFu;

    RefPtr<Node> _node;
    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    // The body's scale taken from its node when it was added.
    Vec2 _scale{1.0f, 1.0f};
    // Where the world put the node last (world points, radians counter-clockwise): a node found
    // elsewhere before a step was moved by the game.
    Vec2 _placedAt;
    float _placedAngle = 0.0f;
    bool _kinematic = false;
};

} // namespace engine
