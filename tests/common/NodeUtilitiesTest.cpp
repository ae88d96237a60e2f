#include "common/NodeUtilities.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace {

// Nodes owned by the test: each starts with the reference its creator holds.
struct Tree {
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    engine::Node* child = engine::Node::create();
    Tree()
    {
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
    EXPECT_EQ(reparentNode(tree.child, grandchild), tree.child);
    EXPECT_EQ(reparentNode(tree.child, tree.child), tree.child);
    EXPECT_EQ(tree.child->getParent(), tree.first);
    EXPECT_EQ(reparentNode(tree.child, nullptr), tree.child);
    EXPECT_EQ(tree.child->getParent(), tree.first);
    EXPECT_EQ(reparentNode(nullptr, tree.second), nullptr);
}

} // namespace
