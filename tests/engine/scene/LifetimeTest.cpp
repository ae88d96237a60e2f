/*
 * Checks when nodes are freed by counting destructor calls while whole frames are stepped. A new
 * node has one reference, held by the autorelease pool and dropped by the drain that ends a frame;
 * after that it lives through a parent, a RefPtr or a retain. The tests drop those references in
 * different orders, some from closures running in mid-frame, and compare the counter. Frames last
 * 1/60 s, so seconds turn into exact frame counts.
 */
#include "engine/EngineTestFixture.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/RefPtr.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Scheduler.h"

using namespace engine;
using engine::test::EngineTest;

namespace {

// Counts its updates and reports its destruction.
class TrackedNode : public Node {
public:
    static TrackedNode* create(int* destroyed)
    {
        auto* node = new TrackedNode();
        node->_destroyed = destroyed;
        node->autorelease();
        return node;
    }
    void setPosition(const Vec2& position) override
    {
        // A move action sets the position once per frame, so the count tells how many frames such
        // an action has run.
        ++moves;
        Node::setPosition(position);
    }
    int moves = 0;

protected:
    ~TrackedNode() override { ++*_destroyed; }

private:
    // Not owned. The destructor writes through it, so the counter must outlive the node.
    int* _destroyed = nullptr;
};

} // namespace

using Lifetime = EngineTest;

TEST_F(Lifetime, AnUnownedNodeGoesWithTheFramesPoolDrain)
{
    int destroyed = 0;
    TrackedNode::create(&destroyed);
    TrackedNode* kept = TrackedNode::create(&destroyed);
    kept->retain();
    TrackedNode* added = TrackedNode::create(&destroyed);
    scene->addChild(added);
    EXPECT_EQ(destroyed, 0);
    // The drain takes the creation reference of all three nodes. The first had no other and dies;
    // kept has its retain and added has the scene.
    step(1);
    EXPECT_EQ(destroyed, 1);
    kept->release();
    EXPECT_EQ(destroyed, 2);
    added->removeFromParent();
    EXPECT_EQ(destroyed, 2) << "a removed node lasts until the frame ends";
    step(1);
    EXPECT_EQ(destroyed, 3);
}

TEST_F(Lifetime, AChildsClosureMayRemoveItsPopupAndStillTouchItForTheRestOfTheFrame)
{
    int destroyed = 0;
    TrackedNode* popup = TrackedNode::create(&destroyed);
    scene->addChild(popup);
    Node* button = addNode(popup);
    int destroyedInCall = -1;
    button->runAction(Sequence::create(DelayTime::create(2.0f / 60.0f), CallFunc::create([&] {
        // The scene's reference is the last one by now, so the removal must put off the release
        // until the drain. Freeing at once would leave the next line, and the button whose action
        // is running, on dead memory.
        popup->removeFromParent();
        popup->setPosition(Vec2(4, 2));
        destroyedInCall = destroyed;
    }), nullptr));
    step(1);  // the popup's creation reference goes with this frame's drain
    EXPECT_EQ(destroyedInCall, -1);
    step(1);
    EXPECT_EQ(destroyedInCall, 0);
    EXPECT_EQ(destroyed, 1) << "freed with the drain of the frame that removed it";
}

TEST_F(Lifetime, RefPtrKeepsAnObjectAcrossDrains)
{
    int destroyed = 0;
    RefPtr<TrackedNode> holder(TrackedNode::create(&destroyed));
    step(2);
    EXPECT_EQ(destroyed, 0);
    RefPtr<TrackedNode> copy = holder;
    // Two owners share the node: dropping one leaves it alive, and clearing the second frees it at
    // once, without a step.
    holder.reset();
    EXPECT_EQ(destroyed, 0);
    copy = nullptr;
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Lifetime, ANodeRemovedWithCleanupMidActionIsNotUpdatedAgainNorLeaked)
{
    int destroyed = 0;
    TrackedNode* node = TrackedNode::create(&destroyed);
    scene->addChild(node);
    int calls = 0;
    node->runAction(Sequence::create(MoveBy::create(1.0f, Vec2(10, 0)), CallFunc::create([&] { ++calls; }), nullptr));
    node->schedule([&](float) { ++calls; }, 0.5f, "late");
    NotificationCenter::getInstance()->addObserver(node, "lifetime_ping", [&](Ref*) { ++calls; });
    // Ten frames are 1/6 s, short of both the 0.5 s timer and the end of the 1 s move, so no
    // closure is due yet.
    step(10);
    int moves = node->moves;
    EXPECT_EQ(moves, 10);
    node->removeFromParent();
    // Still alive until the drain, but its observers went with the cleanup.
    NotificationCenter::getInstance()->postNotification("lifetime_ping");
    step(1);
    EXPECT_EQ(destroyed, 1) << "freed at the end of the frame after its removal";
    step(100);
    EXPECT_EQ(calls, 0) << "no closure of a removed node runs";
}

TEST_F(Lifetime, ANodeRemovedWithoutCleanupAndHeldResumesItsActionsWhenAddedBack)
{
    int destroyed = 0;
    // The holder is needed because between the removal and the second addChild the node has no
    // parent to keep it alive.
    RefPtr<TrackedNode> node(TrackedNode::create(&destroyed));
    scene->addChild(node.get());
    node->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    step(5);
    node->removeFromParentAndCleanup(false);
    step(5);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(node->moves, 5);
    scene->addChild(node.get());
    // The move takes 0.5 s, or 30 frames: 5 ran before the removal, the 5 outside the scene did
    // not count, and these 25 finish it.
    step(25);
    EXPECT_EQ(node->moves, 30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    node->removeFromParent();
    node.reset();
    step(1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Lifetime, ANodeThatOnlyItsActionsOrSchedulesHoldOutsideTheSceneIsReleased)
{
    struct Case {
        const char* name;
        bool added;      // in the scene first, then removed without cleanup and dropped
        bool action;     // runs a repeat-forever action
        bool schedule;   // has an interval timer
    };
    const Case cases[] = {
        {"never added, with an action", false, true, false},
        {"never added, with a schedule", false, false, true},
        {"never added, with both", false, true, true},
        {"removed without cleanup, with an action", true, true, false},
        {"removed without cleanup, with both", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0;
        TrackedNode* node = TrackedNode::create(&destroyed);
        if (c.added) {
            scene->addChild(node);
        }
        if (c.action) {
            node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
        }
        if (c.schedule) {
            node->schedule([](float) {}, 1.0f, "tick");
        }
        // Drains the creation reference. A node that was not added may be gone after this, so the
        // pointer is used below only if the scene held it.
        step(1);
        if (c.added) {
            node->removeFromParentAndCleanup(false);
        }
        // The repeated action and the timer have no end of their own, so waiting alone would not
        // free the node; the engine has to let go of it.
        step(3);
        EXPECT_EQ(destroyed, 1);
    }
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Director::getInstance()->getScheduler()->getTimerCount(), 0u);
}

// Screens are built and dropped by the thousand without a frame between (a benchmark, a
// gallery): the nodes that update themselves hold nothing until they are shown.
TEST_F(Lifetime, NodesThatUpdateThemselvesAreScheduledOnlyWhileInTheRunningScene)
{
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    Node* nodes[] = {ParticleSystemQuad::create(), SkeletonAnimation::createWithBinaryFile("none.skel", "none.atlas"),
                     MotionStreak::create(0.5f, 1.0f, 10.0f, Color3B::WHITE, "none.png")};
    for (Node* node : nodes) {
        EXPECT_FALSE(scheduler->holdsTarget(node));
        EXPECT_EQ(node->getReferenceCount(), 1u) << "only the pool holds a node never shown";
        scene->addChild(node);
        EXPECT_TRUE(scheduler->holdsTarget(node));
        // No frame is stepped in this loop, so the pool still holds the node and the pointer stays
        // valid after the removal.
        node->removeFromParent();
        EXPECT_FALSE(scheduler->holdsTarget(node));
    }
}

TEST_F(Lifetime, AClosureMayRemoveItsOwnNodeOrItsParent)
{
    int destroyed = 0;
    TrackedNode* parent = TrackedNode::create(&destroyed);
    TrackedNode* child = TrackedNode::create(&destroyed);
    parent->addChild(child);
    scene->addChild(parent);
    int after = 0;
    // The child's own action takes away the parent that holds it. The rest of the sequence must
    // then not run, so after stays 0.
    child->runAction(Sequence::create(CallFunc::create([&] { parent->removeFromParent(); }),
                                      CallFunc::create([&] { ++after; }), nullptr));
    TrackedNode* self = TrackedNode::create(&destroyed);
    scene->addChild(self);
    self->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { self->removeFromParent(); }),
                                     MoveBy::create(0.1f, Vec2(1, 1)), nullptr));
    self->runAction(RepeatForever::create(Sequence::create(RemoveSelf::create(), nullptr)));
    // Twenty frames outlast the 0.1 s delay and the 0.1 s move, about 12 frames together. The
    // three destroyed nodes are parent, child and self, each counted once.
    step(20);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Lifetime, RemoveSelfEndsASequence)
{
    int destroyed = 0;
    TrackedNode* node = TrackedNode::create(&destroyed);
    scene->addChild(node);
    node->runAction(Sequence::create(DelayTime::create(1.0f / 3.0f), RemoveSelf::create(), nullptr));
    // The delay of 1/3 s is 20 frames: after 19 the node is still in the scene, and the next frame
    // both removes and frees it.
    step(19);
    EXPECT_EQ(node->getParent(), scene);
    step(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Lifetime, ResetLeavesNothingBehind)
{
    int destroyed = 0;
    TrackedNode* node = TrackedNode::create(&destroyed);
    scene->addChild(node);
    node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
    node->schedule([](float) {}, 1.0f, "tick");
    Node* loose = TrackedNode::create(&destroyed);
    loose->runAction(MoveBy::create(1.0f, Vec2(1, 1)));
    // No frame is stepped before this, so the reset itself must free both the node in the scene
    // and the loose one.
    engine::test::resetEngine();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Director::getInstance()->getScheduler()->getTimerCount(), 0u);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
    // The reset left no running scene, so the fixture's member is pointed at a new one.
    scene = engine::test::startScene();
}
