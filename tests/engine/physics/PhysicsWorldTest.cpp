#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

class PhysicsWorldTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        world = PhysicsWorld::create(Vec2(0, -500));
        scene->addChild(world);
    }

    // A node at `at` carrying `body`, in the scene.
    Node* place(PhysicsBody* body, const Vec2& at, Node* parent = nullptr)
    {
        Node* node = addNode(parent);
        node->setPosition(at);
        EXPECT_TRUE(world->addBody(node, body));
        return node;
    }

    Node* ball(const Vec2& at, float restitution = 0.0f)
    {
        return place(PhysicsBody::createCircle(10, {1.0f, restitution, 0.5f}), at);
    }

    Node* floorAt(float y, float restitution = 1.0f)
    {
        PhysicsBody* floor = PhysicsBody::createBox(Size(600, 20), {1.0f, restitution, 0.5f});
        floor->setDynamic(false);
        return place(floor, Vec2(300, y - 10));
    }

    static PhysicsBody* bodyOf(const PhysicsWorld* w, const Node* node)
    {
        for (const auto& body : w->getBodies()) {
            if (body->getNode() == node) {
                return body.get();
            }
        }
        return nullptr;
    }

    PhysicsWorld* world = nullptr;
};

TEST_F(PhysicsWorldTest, AFallingBodyGainsSpeedInScenePointsAndCarriesItsNode)
{
    Node* node = ball(Vec2(100, 1000));
    step(60);
    PhysicsBody* body = bodyOf(world, node);
    // One second of 500 points a second squared: well past the 120 of a point a metre.
    EXPECT_NEAR(body->getVelocity().y, -500.0f, 1.0f);
    EXPECT_NEAR(node->getPositionY(), 1000.0f - 250.0f, 5.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), body->getPosition().y);
}

TEST_F(PhysicsWorldTest, StepsAreAlwaysASixtiethWhateverTheFrameTime)
{
    ball(Vec2(100, 1000));
    step(30, 1.0f / 30.0f);
    EXPECT_EQ(world->getStepCount(), 60u);
    step(1, 1.0f / 120.0f);
    EXPECT_EQ(world->getStepCount(), 60u);
    step(1, 1.0f / 120.0f);
    EXPECT_EQ(world->getStepCount(), 61u);
    step(1, 5.0f); // a stall runs a few steps, not three hundred
    EXPECT_EQ(world->getStepCount(), 61u + PhysicsWorld::kMaxStepsPerFrame);
}

TEST_F(PhysicsWorldTest, AContactIsReportedOnceAfterItsStepWithBothNodes)
{
    Node* floor = floorAt(100);
    Node* falling = ball(Vec2(300, 200));
    bodyOf(world, falling)->setContactTestBitmask(1);
    std::vector<std::pair<Node*, Node*>> seen;
    Node* listenerOwner = addNode();
    auto* listener = EventListenerPhysicsContact::create([&](PhysicsContact& contact) {
        // Reported outside the step: the world takes changes.
        contact.bodyA->setVelocity(contact.bodyA->getVelocity());
        seen.emplace_back(contact.nodeA(), contact.nodeB());
        return true;
    });
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, listenerOwner);
    step(120);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE((seen[0].first == floor && seen[0].second == falling) ||
                (seen[0].first == falling && seen[0].second == floor));
    EXPECT_NEAR(falling->getPositionY(), 110.0f, 1.0f); // resting on the floor

    // Without a test mask on either body nothing is reported; the listener goes with its node.
    listenerOwner->removeFromParent();
    step();
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(PhysicsWorldTest, ABounceKeepsTheProductOfBothRestitutions)
{
    struct Case {
        float ball;
        float floor;
    };
    for (const Case c : {Case{1.1f, 0.8f}, Case{0.5f, 1.0f}, Case{1.1f, 0.0f}}) {
        SetUp();
        floorAt(100, c.floor);
        Node* node = ball(Vec2(300, 111), c.ball);
        PhysicsBody* body = bodyOf(world, node);
        body->setGravityEnable(false);
        body->setVelocity(Vec2(0, -400));
        step(30);
        EXPECT_NEAR(body->getVelocity().y, 400.0f * c.ball * c.floor, 400.0f * 0.03f) << c.ball << " on " << c.floor;
    }
}

TEST_F(PhysicsWorldTest, AnOutlineOfNinePointsIsSolidFromOutside)
{
    // A nine-sided ring: more points than a Box2D polygon holds.
    std::vector<Vec2> ring;
    for (int i = 0; i < 9; ++i) {
        const float a = -2.0f * kPi * static_cast<float>(i) / 9.0f; // listed clockwise
        ring.emplace_back(60.0f * std::cos(a), 60.0f * std::sin(a));
    }
    PhysicsBody* outline = PhysicsBody::createEdgePolygon(ring);
    outline->setDynamic(false);
    place(outline, Vec2(300, 300));
    Node* falling = ball(Vec2(302, 500));
    // The ball lands on the ring and rolls off it; it never comes inside (the ring's edges lie
    // 56.4 points from its centre, the ball's radius is 10).
    float closest = 1000.0f;
    for (int frame = 0; frame < 180; ++frame) {
        step();
        closest = std::min(closest, falling->getPosition().distance(Vec2(300, 300)));
    }
    EXPECT_GT(closest, 65.0f);
    EXPECT_LT(closest, 70.0f);
}

TEST_F(PhysicsWorldTest, AChainStopsBodiesFromBothSides)
{
    PhysicsBody* chain = PhysicsBody::createEdgeChain({{-200, 0}, {0, 0}, {200, 0}});
    chain->setDynamic(false);
    place(chain, Vec2(300, 300));
    Node* above = ball(Vec2(250, 400));
    Node* below = ball(Vec2(350, 250));
    PhysicsBody* thrown = bodyOf(world, below);
    thrown->setGravityEnable(false);
    thrown->setVelocity(Vec2(0, 600));
    step(120);
    EXPECT_GT(above->getPositionY(), 300.0f);
    EXPECT_LT(below->getPositionY(), 300.0f);
}

TEST_F(PhysicsWorldTest, ABodyOnANodeMovedByAnActionPushesWhatItMeets)
{
    // A shelf rising 100 points in a second lifts the ball lying on it.
    PhysicsBody* shelf = PhysicsBody::createEdgeChain({{-100, 0}, {100, 0}});
    shelf->setDynamic(false);
    Node* shelfNode = place(shelf, Vec2(300, 100));
    Node* lying = ball(Vec2(300, 111));
    step(60);
    shelfNode->runAction(MoveBy::create(1.0f, Vec2(0, 100)));
    step(90);
    EXPECT_NEAR(bodyOf(world, shelfNode)->getPosition().y, 200.0f, 0.01f);
    EXPECT_NEAR(lying->getPositionY(), 210.0f, 1.0f);
}

// A frame of 1/30 s runs two steps: the node's move of that frame is spread over both, so a
// shelf lifts the ball on it as gently as at 60 frames a second instead of flinging it.
TEST_F(PhysicsWorldTest, ANodeMovedByAnActionPushesAlikeAtAnyFrameRate)
{
    struct Run {
        float highest = 0.0f;
        float fastest = 0.0f;
        float last = 0.0f;
    };
    auto lift = [this](float frameTime) {
        test::resetEngine();
        scene = test::startScene();
        world = PhysicsWorld::create(Vec2(0, -500));
        scene->addChild(world);
        PhysicsBody* shelf = PhysicsBody::createEdgeChain({{-100, 0}, {100, 0}});
        shelf->setDynamic(false);
        Node* shelfNode = place(shelf, Vec2(300, 100));
        Node* lying = ball(Vec2(300, 111));
        step(60);
        shelfNode->runAction(MoveBy::create(0.5f, Vec2(0, 100)));
        Run run;
        const int frames = static_cast<int>(std::lround(1.5f / frameTime));
        for (int i = 0; i < frames; ++i) {
            step(1, frameTime);
            run.highest = std::max(run.highest, lying->getPositionY());
            run.fastest = std::max(run.fastest, bodyOf(world, lying)->getVelocity().y);
        }
        run.last = lying->getPositionY();
        return run;
    };
    const Run smooth = lift(1.0f / 60.0f);
    const Run coarse = lift(1.0f / 30.0f);
    EXPECT_NEAR(smooth.last, 210.0f, 1.0f);
    EXPECT_NEAR(coarse.last, smooth.last, 1.0f);
    EXPECT_NEAR(coarse.highest, smooth.highest, 1.0f);
    EXPECT_NEAR(coarse.fastest, smooth.fastest, 5.0f);
}

TEST_F(PhysicsWorldTest, BodiesTurnAndScaleWithTheirNodes)
{
    // A mirrored, rotated parent: the bar's end lies where the node tree puts it.
    Node* parent = addNode();
    parent->setPosition(400, 400);
    parent->setScale(-1.0f, 1.0f);
    Node* barNode = addNode(parent);
    barNode->setRotation(90.0f);
    PhysicsBody* bar = PhysicsBody::createEdgeChain({{0, 0}, {100, 0}});
    bar->setDynamic(false);
    ASSERT_TRUE(world->addBody(barNode, bar));
    // Clockwise 90 of (100, 0) is (0, -100); mirrored in x it stays (0, -100): a vertical bar
    // from (400, 400) down to (400, 300). A ball thrown at it from the right stops there.
    Node* thrown = ball(Vec2(450, 350));
    PhysicsBody* body = bodyOf(world, thrown);
    body->setGravityEnable(false);
    body->setVelocity(Vec2(-300, 0));
    step(60);
    EXPECT_GT(thrown->getPositionX(), 400.0f);

    // Turned by an action, the body turns as the node tree turns the bar's end.
    barNode->runAction(RotateBy::create(1.0f, 90.0f));
    step(31);
    const Vec2 along = barNode->convertToWorldSpace(Vec2(100, 0)) - barNode->convertToWorldSpace(Vec2(0, 0));
    EXPECT_NEAR(bar->getRotation(), -radiansToDegrees(std::atan2(along.y, along.x)), 0.5f);
}

TEST_F(PhysicsWorldTest, ANodeTheGameMovesTakesItsBodyAlong)
{
    Node* node = ball(Vec2(100, 1000));
    step(30);
    PhysicsBody* body = bodyOf(world, node);
    const float speed = body->getVelocity().y;
    node->setPosition(500, 700);
    step();
    EXPECT_NEAR(body->getPosition().x, 500.0f, 0.01f);
    EXPECT_NEAR(body->getPosition().y, 700.0f + (speed - 500.0f / 60.0f) / 60.0f, 0.1f);
    EXPECT_LT(body->getVelocity().y, speed); // still falling, faster
}

TEST_F(PhysicsWorldTest, BodiesOutsideTheRunningSceneStandStill)
{
    RefPtr<Node> holder(addNode());
    Node* node = Node::create();
    holder->addChild(node);
    node->setPosition(100, 1000);
    ASSERT_TRUE(world->addBody(node, PhysicsBody::createCircle(10)));
    holder->removeFromParentAndCleanup(false);
    step(30);
    EXPECT_FLOAT_EQ(node->getPositionY(), 1000.0f);
    scene->addChild(holder.get());
    step(30);
    EXPECT_LT(node->getPositionY(), 1000.0f);
}

TEST_F(PhysicsWorldTest, TheSameStartGivesTheSameMotionBitForBit)
{
    auto run = [this] {
        SetUp();
        for (int i = 0; i < 6; ++i) {
            PhysicsBody* peg = PhysicsBody::createCircle(6, {0.1f, 0.8f, 0.5f});
            peg->setDynamic(false);
            place(peg, Vec2(280.0f + 13.0f * static_cast<float>(i), 700.0f - 40.0f * static_cast<float>(i)));
        }
        floorAt(300, 0.5f);
        Node* node = ball(Vec2(300, 900), 1.1f);
        step(240);
        return node->getPosition();
    };
    const Vec2 first = run();
    const Vec2 second = run();
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
}

TEST_F(PhysicsWorldTest, ABodyJoinsOneWorldAtATime)
{
    PhysicsBody* body = PhysicsBody::createCircle(5);
    Node* node = addNode();
    EXPECT_TRUE(world->addBody(node, body));
    EXPECT_FALSE(world->addBody(addNode(), body));
    EXPECT_FALSE(world->addBody(nullptr, PhysicsBody::createCircle(5)));
    world->removeBody(body);
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_EQ(body->getNode(), nullptr);
    EXPECT_TRUE(world->getBodies().empty());
}

} // namespace
} // namespace engine
