/*
 * Moves nodes between parents and runs delayed actions on them, checking above all who holds a
 * reference and when. Reparenting keeps a node's actions, name and order, and refuses moves that
 * would break the tree. A delayed call waits on a timer attached to its node, so it ends with the
 * node but does not depend on the node's own actions.
 */
#include "common/NodeUtilities.h"

#include <gtest/gtest.h>

#include "engine/EngineTestFixture.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace {

// Nodes owned by the test: each starts with the reference its creator holds.
struct Tree {
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    engine::Node* child = engine::Node::create();
    Tree()
    {
        // create() returns a node that only the autorelease pool holds. The two parents are
        // retained to outlive the drain below; the child is kept by its parent alone.
        first->retain();
        second->retain();
        first->addChild(child, 7, "child");
        engine::AutoreleasePool::getInstance().clear();
    }
    ~Tree()
    {
        first->release();
        second->release();
        engine::AutoreleasePool::getInstance().clear();
    }
};

TEST(ReparentNode, MovesTheNodeWithItsActionsAndOrder)
{
    Tree tree;
    tree.child->runAction(engine::MoveBy::create(2.0f, engine::Vec2(10, 0)));
    ASSERT_EQ(tree.child->getNumberOfRunningActions(), 1);
    // Taken after the action has started, so any reference the running action may hold is in both
    // counts.
    const unsigned references = tree.child->getReferenceCount();

    EXPECT_EQ(reparentNode(tree.child, tree.second), tree.child);
    EXPECT_EQ(tree.child->getParent(), tree.second);
    EXPECT_EQ(tree.first->getChildrenCount(), 0);
    EXPECT_EQ(tree.second->getChildByName("child"), tree.child);
    EXPECT_EQ(tree.child->getLocalZOrder(), 7);
    EXPECT_EQ(tree.child->getNumberOfRunningActions(), 1);
    // The new parent's reference replaced the old parent's, which goes with the frame's drain:
    // none leaked, none lost.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(tree.child->getReferenceCount(), references);
}

TEST(ReparentNode, RefusesToMakeALoop)
{
    Tree tree;
    engine::Node* grandchild = engine::Node::create();
    tree.child->addChild(grandchild);
    // A refused move returns the node it was given and leaves its parent as it was. Refused are a
    // descendant, the node itself and null as the new parent; a null node gives null.
    EXPECT_EQ(reparentNode(tree.child, grandchild), tree.child);
    EXPECT_EQ(reparentNode(tree.child, tree.child), tree.child);
    EXPECT_EQ(tree.child->getParent(), tree.first);
    EXPECT_EQ(reparentNode(tree.child, nullptr), tree.child);
    EXPECT_EQ(tree.child->getParent(), tree.first);
    EXPECT_EQ(reparentNode(nullptr, tree.second), nullptr);
}

class CallLater : public engine::test::EngineTest {};

// What a delayed call does, it does to the node it was made for, on the frame its delay ends; the
// timer that waited leaves with it.
TEST_F(CallLater, ActsOnTheNodeItWasMadeFor)
{
    // Held here: the removal frees what nothing else holds.
    engine::RefPtr<engine::Node> removed(addNode());
    engine::Node* hidden = addNode();
    engine::Node* moved = addNode();
    engine::Node* named = addNode();
    engine::Node* given = nullptr;
    callLater(removed.get(), engine::RemoveSelf::create(), 0.5f);
    callLater(hidden, engine::Hide::create(), 0.5f);
    callLater(moved, engine::MoveTo::create(0.5f, engine::Vec2(40.0f, 0.0f)), 0.5f);
    callLater(named, engine::CallFuncN::create([&](engine::Node* node) { given = node; }), 0.5f);
    // At 60 frames a second 0.5 s is 30 frames, so nothing may happen in the first 29. The move
    // starts at frame 30 and needs 30 more.
    step(29);
    EXPECT_EQ(removed->getParent(), scene);
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_EQ(given, nullptr);
    step(1);
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_FALSE(hidden->isVisible());
    // The action runs on the node itself and not on the timer, which CallFuncN shows by passing
    // its target.
    EXPECT_EQ(given, named);
    step(30);
    EXPECT_EQ(moved->getPosition(), engine::Vec2(40.0f, 0.0f));
    for (engine::Node* node : {hidden, moved, named}) {
        EXPECT_EQ(node->getChildrenCount(), 0) << "the timer stays behind";
    }
}

TEST_F(CallLater, GoesWithItsNodeAndOutlivesItsNodesActions)
{
    engine::Node* gone = addNode();
    engine::Node* kept = addNode();
    int calls = 0;
    callLater(gone, engine::CallFunc::create([&] { ++calls; }), 0.2f);
    callLater(kept, engine::CallFunc::create([&] { calls += 10; }), 0.2f);
    step(2);
    gone->removeFromParent();
    // Stopping the node's actions does not cancel the call, because the wait runs on the timer.
    kept->stopAllActions();
    step(20);
    // 10 means only the kept node's call ran; the removed node's would add 1.
    EXPECT_EQ(calls, 10);
}

} // namespace
