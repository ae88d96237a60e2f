#include "engine/EngineTestFixture.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/RefPtr.h"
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
        ++moves;
        Node::setPosition(position);
    }
    int moves = 0;

protected:
    ~TrackedNode() override { ++*_destroyed; }

private:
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
    step(1);
    EXPECT_EQ(destroyed, 1);
    kept->release();
    EXPECT_EQ(destroyed, 2);
    added->removeFromParent();
    EXPECT_EQ(destroyed, 3);
}

TEST_F(Lifetime, RefPtrKeepsAnObjectAcrossDrains)
{
    int destroyed = 0;
    RefPtr<TrackedNode> holder(TrackedNode::create(&destroyed));
    step(2);
    EXPECT_EQ(destroyed, 0);
    RefPtr<TrackedNode> copy = holder;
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
    step(10);
    int moves = node->moves;
    EXPECT_EQ(moves, 10);
    node->removeFromParent();
    step(1);
    EXPECT_EQ(destroyed, 1) << "freed at the end of the frame after its removal";
    step(100);
    EXPECT_EQ(calls, 0) << "no closure of a removed node runs";
}

TEST_F(Lifetime, ARunningActionKeepsANodeRemovedWithoutCleanupAlive)
{
    int destroyed = 0;
    TrackedNode* node = TrackedNode::create(&destroyed);
    scene->addChild(node);
    node->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    node->removeFromParentAndCleanup(false);
    step(5);
    EXPECT_EQ(destroyed, 0);
    node->stopAllActions();
    step(1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Lifetime, AClosureMayRemoveItsOwnNodeOrItsParent)
{
    int destroyed = 0;
    TrackedNode* parent = TrackedNode::create(&destroyed);
    TrackedNode* child = TrackedNode::create(&destroyed);
    parent->addChild(child);
    scene->addChild(parent);
    int after = 0;
    child->runAction(Sequence::create(CallFunc::create([&] { parent->removeFromParent(); }),
                                      CallFunc::create([&] { ++after; }), nullptr));
    TrackedNode* self = TrackedNode::create(&destroyed);
    scene->addChild(self);
    self->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { self->removeFromParent(); }),
                                     MoveBy::create(0.1f, Vec2(1, 1)), nullptr));
    self->runAction(RepeatForever::create(Sequence::create(RemoveSelf::create(), nullptr)));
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
    engine::test::resetEngine();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Director::getInstance()->getScheduler()->getTimerCount(), 0u);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
    scene = engine::test::startScene();
}
