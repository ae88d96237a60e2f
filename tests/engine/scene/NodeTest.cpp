/*
 * Checks the node tree: child order and look-up, removal with and without cleanup, life hooks,
 * inherited opacity and colour, and conversion between local and world coordinates. Nodes are
 * built by hand and mostly read back straight after a call, so the tree must be right without
 * waiting for a frame. Frames are stepped just where actions and schedules need time to run. Hook
 * calls and child order are turned into lists of strings that can be compared whole.
 */
#include <string>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Layer.h"

using namespace engine;
using engine::test::EngineTest;

namespace {

// Reads getChildren with no frame stepped first, so the tests see the order in force right after
// addChild or setLocalZOrder.
std::vector<std::string> childNames(const Node* parent)
{
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) {
        names.push_back(child->getName());
    }
    return names;
}

// Logs its life hooks.
class HookNode : public Node {
public:
    static HookNode* create(std::vector<std::string>* log, std::string label)
    {
        auto* node = new HookNode();
        node->_log = log;
        node->_label = std::move(label);
        node->autorelease();
        return node;
    }
    // Each hook calls the base first and logs afterwards. The base call reaches the children, so a
    // child's entry comes before its parent's; logging first would turn that order round.
    void onEnter() override { Node::onEnter(); _log->push_back(_label + ".onEnter"); }
    void onEnterTransitionDidFinish() override
    {
        Node::onEnterTransitionDidFinish();
        _log->push_back(_label + ".onEnterTransitionDidFinish");
    }
    void onExitTransitionDidStart() override
    {
        Node::onExitTransitionDidStart();
        _log->push_back(_label + ".onExitTransitionDidStart");
    }
    void onExit() override { Node::onExit(); _log->push_back(_label + ".onExit"); }

private:
    // Not owned: the vector must outlive the node's last hook call.
    std::vector<std::string>* _log = nullptr;
    std::string _label;
};

} // namespace

using NodeTree = EngineTest;

TEST_F(NodeTree, ChildrenAreOrderedByZThenArrival)
{
    Node* parent = addNode();
    const struct {
        const char* name;
        int z;
    } adds[] = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 5}, {"e", -1}, {"f", 0}};
    for (const auto& add : adds) {
        parent->addChild(Node::create(), add.z, add.name);
    }
    // The z -1 group is b, e, then come a, c, f at 0 and d at 5; within a group the order is that
    // of the addChild calls.
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "e", "a", "c", "f", "d"}));

    // A new z counts as a new arrival among its equals.
    parent->getChildByName("a")->setLocalZOrder(5);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "e", "c", "f", "d", "a"}));
    // Setting the same z again changes nothing.
    parent->getChildByName("d")->setLocalZOrder(5);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "e", "c", "f", "d", "a"}));
    EXPECT_EQ(parent->getChildrenCount(), 6u);
}

TEST_F(NodeTree, LookupsByNameAndTag)
{
    Node* root = addNode();
    Node* panel = Node::create();
    root->addChild(panel, 0, "panel");
    Node* button = Node::create();
    panel->addChild(button, 0, "button");
    Node* tagged = Node::create();
    root->addChild(tagged, 0, 100);

    EXPECT_EQ(root->getChildByName("panel"), panel);
    EXPECT_EQ(root->getChildByName("button"), nullptr) << "direct children only";
    EXPECT_EQ(root->findChildByName("button"), button);
    EXPECT_EQ(root->findChildByName("missing"), nullptr);
    EXPECT_EQ(root->getChildByName(""), nullptr);
    EXPECT_EQ(root->getChildByTag(100), tagged);
    EXPECT_EQ(root->getChildByTag(5), nullptr);
    EXPECT_EQ(root->getChildByName<Node*>("panel"), panel);

    // Renaming a child moves it in the index.
    button->setName("close");
    EXPECT_EQ(panel->getChildByName("button"), nullptr);
    EXPECT_EQ(panel->getChildByName("close"), button);
}

TEST_F(NodeTree, DuplicateNamesFindTheFirstInChildOrder)
{
    // A few children are looked through one by one, many through an index kept from the first
    // look-up on: both answer alike as children come, go and change their names.
    for (int others : {0, 20}) {
        SCOPED_TRACE(others);
        Node* parent = addNode();
        for (int i = 0; i < others; ++i) {
            parent->addChild(Node::create(), 0, "other" + std::to_string(i));
        }
        Node* later = Node::create();
        Node* front = Node::create();
        Node* back = Node::create();
        // This node and the next share z 0, so the one added first is found, until a third with z
        // -1 goes ahead of both.
        parent->addChild(later, 0, "item");
        parent->addChild(front, 0, "item");
        EXPECT_EQ(parent->getChildByName("item"), later);
        parent->addChild(back, -1, "item");
        EXPECT_EQ(parent->getChildByName("item"), back);
        parent->removeChild(back);
        EXPECT_EQ(parent->getChildByName("item"), later);
        later->setName("renamed");
        EXPECT_EQ(parent->getChildByName("item"), front);
        EXPECT_EQ(parent->getChildByName("renamed"), later);
        parent->removeChild(front);
        EXPECT_EQ(parent->getChildByName("item"), nullptr);
        parent->removeAllChildren();
        EXPECT_EQ(parent->getChildByName("renamed"), nullptr);
        // The name belonged to a node that is gone; a stale index entry would hide the new node or
        // return the old one.
        parent->addChild(Node::create(), 0, "renamed");
        EXPECT_NE(parent->getChildByName("renamed"), nullptr);
    }
}

TEST_F(NodeTree, NestedFindIsDepthFirstInChildOrder)
{
    // root -> a (z 0) -> a1 -> "target" (deep)
    //      -> b (z 1) -> "target" (shallow but later)
    Node* root = addNode();
    Node* a = Node::create();
    Node* b = Node::create();
    // b is added before a, so it is z and not arrival that puts a first in the search.
    root->addChild(b, 1, "b");
    root->addChild(a, 0, "a");
    Node* a1 = Node::create();
    a->addChild(a1, 0, "a1");
    Node* deep = Node::create();
    a1->addChild(deep, 0, "target");
    Node* shallow = Node::create();
    b->addChild(shallow, 0, "target");
    // The search goes through a, a1 and deep before it looks at b. A search level by level would
    // return shallow, which is two levels down instead of three.
    EXPECT_EQ(root->findChildByName("target"), deep);
}

TEST_F(NodeTree, RemovalWithAndWithoutCleanup)
{
    Node* parent = addNode();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    parent->addChild(child, 0, "child");
    child->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    grandchild->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    int ticks = 0;
    // Given no interval, the closure runs once per frame, so ticks equals the number of frames the
    // grandchild has been running.
    grandchild->schedule([&](float) { ++ticks; }, "tick");
    step(10);

    // Without cleanup everything waits and comes back with the node.
    child->retain();
    // The retain above is needed because this drops the parent's reference and the pool's went
    // with the first steps; without it the child would die before it is added back. The release at
    // the end balances it.
    parent->removeChildByName("child", false);
    EXPECT_FALSE(child->isRunning());
    step(10);
    EXPECT_EQ(ticks, 10);
    parent->addChild(child);
    step(10);
    EXPECT_EQ(ticks, 20);
    // 60 units in 60 frames is 1 per frame: 10 before the removal and 10 after the return give 20,
    // and the 10 frames between add nothing.
    EXPECT_NEAR(child->getPositionX(), 20.0f, 1e-3f);

    // With cleanup actions and schedules stop, down the tree.
    parent->removeChild(child, true);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(grandchild->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(grandchild->isScheduled("tick"));
    // Adding the node again shows that cleanup dropped the actions and the schedule for good
    // instead of pausing them.
    scene->addChild(child);
    step(10);
    EXPECT_EQ(ticks, 20);
    EXPECT_NEAR(child->getPositionX(), 20.0f, 1e-3f);
    child->release();
}

TEST_F(NodeTree, RemoveByTagAllChildrenAndFromParent)
{
    Node* parent = addNode();
    for (int i = 0; i < 5; ++i) {
        parent->addChild(Node::create(), 0, i);
    }
    parent->removeChildByTag(2);
    EXPECT_EQ(parent->getChildrenCount(), 4u);
    EXPECT_EQ(parent->getChildByTag(2), nullptr);
    parent->getChildByTag(3)->removeFromParent();
    EXPECT_EQ(parent->getChildrenCount(), 3u);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // Removing what is not there, even from an empty parent, has no effect.
    parent->removeChildByName("nothing");
    parent->removeChildByTag(99);
}

TEST_F(NodeTree, AChildThatAlreadyHasAParentIsNotAddedTwice)
{
    Node* first = addNode();
    Node* second = addNode();
    Node* child = Node::create();
    first->addChild(child);
    // The child still has its first parent, so this call is refused and nothing moves. The next
    // one is refused too: a node cannot become its own child.
    second->addChild(child);
    first->addChild(first);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_EQ(first->getChildrenCount(), 1u);
}

TEST_F(NodeTree, LifeHooksRunInTreeOrder)
{
    std::vector<std::string> log;
    HookNode* parent = HookNode::create(&log, "parent");
    parent->addChild(HookNode::create(&log, "child"));
    EXPECT_FALSE(parent->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    // The hooks run inside addChild, with no frame stepped: onEnter goes through the whole subtree
    // before the second pass for the finished transition begins. Leaving works in two passes as
    // well.
    EXPECT_EQ(log, (std::vector<std::string>{"child.onEnter", "parent.onEnter", "child.onEnterTransitionDidFinish",
                                             "parent.onEnterTransitionDidFinish"}));
    log.clear();
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"child.onExitTransitionDidStart", "parent.onExitTransitionDidStart",
                                             "child.onExit", "parent.onExit"}));
    EXPECT_FALSE(parent->isRunning());
}

TEST_F(NodeTree, PropertiesAndUserData)
{
    Node* node = addNode();
    node->setPositionX(5);
    node->setPositionY(-7);
    EXPECT_EQ(node->getPosition(), Vec2(5, -7));
    node->setScale(2.0f, -1.0f);
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(node->getScaleY(), -1.0f);
    node->setRotation3D(Vec3(10, 20, 30));
    // Plain rotation and its skew both read the z part, 30, of the 3D rotation.
    EXPECT_EQ(node->getRotation(), 30.0f);
    EXPECT_EQ(node->getRotationSkewY(), 30.0f);
    EXPECT_EQ(node->getRotation3D(), Vec3(10, 20, 30));
    node->setUserDataString("start*40*end*10");
    EXPECT_EQ(node->getUserDataString(), "start*40*end*10");
    node->setGlobalZOrder(10.0f);
    EXPECT_EQ(node->getGlobalZOrder(), 10.0f);
    node->setTag(24);
    EXPECT_EQ(node->getTag(), 24);
    EXPECT_EQ(node->getScene(), scene);
}

TEST_F(NodeTree, CascadingOpacityAndColour)
{
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(200);

    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 200) << "no cascading by default";

    parent->setCascadeOpacityEnabled(true);
    // Integer division rounds down: 200 * 128 / 255 = 100.39 gives 100. The node's own opacity
    // stays 200, which lets it come back when the cascade is turned off below.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getOpacity(), 200);
    Node* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128) << "children added later follow too";

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(180, 180, 180));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(180, 180, 180));
    child->setColor(Color3B(255, 0, 128));
    // Per channel: 255 * 180 / 255 = 180, 0 stays 0, and 128 * 180 / 255 = 90.35 gives 90.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(180, 0, 90));

    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
}

TEST_F(NodeTree, CoordinateConversionsHonourRotationScaleAndAnchors)
{
    Node* holder = addNode();
    holder->setPosition(100, 200);
    holder->setRotation(90);  // clockwise: the holder's x axis points down the screen
    holder->setScale(2.0f);

    Node* slot = Node::create();
    slot->setContentSize(Size(40, 20));
    slot->setAnchorPoint(Vec2(0.5f, 0.5f));
    slot->setPosition(10, 0);
    holder->addChild(slot);

    // With the holder turned by 90 degrees and scaled by 2, an offset (dx, dy) from the slot's
    // anchor becomes (2 * dy, -2 * dx) in the world. In the third case local (40, 10) is (20, 0)
    // from the anchor, which gives (0, -40).
    struct Case {
        Vec2 local;
        Vec2 world;
    };
    // Holder space (10, 0) maps to (100, 200) + 2 * (0, -10) = (100, 180); the slot's anchor sits
    // there, so its corner (0, 0) is 20 left and 10 down of the anchor in slot space.
    const Case cases[] = {
        {Vec2(20, 10), Vec2(100, 180)},
        {Vec2(0, 0), Vec2(100 - 20, 180 + 40)},
        {Vec2(40, 10), Vec2(100, 180 - 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.x);
        Vec2 world = slot->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x, 1e-3f);
        EXPECT_NEAR(world.y, c.world.y, 1e-3f);
        // The same pair is run backwards, so the two conversions have to be inverses of each
        // other.
        Vec2 back = slot->convertToNodeSpace(c.world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3f);
        EXPECT_NEAR(back.y, c.local.y, 1e-3f);
    }
    // The AR calls measure from the anchor instead of the corner, so zero maps to the anchor's own
    // place, (100, 180), and back.
    Vec2 anchorWorld = slot->convertToWorldSpaceAR(Vec2::ZERO);
    EXPECT_NEAR(anchorWorld.x, 100.0f, 1e-3f);
    EXPECT_NEAR(anchorWorld.y, 180.0f, 1e-3f);
    Vec2 ar = slot->convertToNodeSpaceAR(Vec2(100, 180));
    EXPECT_NEAR(ar.x, 0.0f, 1e-3f);
    EXPECT_NEAR(ar.y, 0.0f, 1e-3f);

    // A mirrored node flips its x axis.
    Node* mirror = addNode();
    mirror->setPosition(720, 0);
    mirror->setScaleX(-1.0f);
    // x = 720 - 20 = 700, and y passes through unchanged.
    Vec2 p = mirror->convertToWorldSpace(Vec2(20, 5));
    EXPECT_EQ(p, Vec2(700, 5));
}

TEST_F(NodeTree, BoundingBoxIsInTheParentsSpace)
{
    Node* node = addNode();
    node->setContentSize(Size(80, 80));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(100, 100);
    node->setScale(0.5f);
    // The box is 80 * 0.5 = 40 wide and centred on (100, 100), so it reaches from 80 to 120 and
    // 125 lies outside.
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 80.0f, 1e-4f);
    EXPECT_NEAR(box.origin.y, 80.0f, 1e-4f);
    EXPECT_NEAR(box.size.width, 40.0f, 1e-4f);
    EXPECT_TRUE(box.containsPoint(Vec2(100, 100)));
    EXPECT_FALSE(box.containsPoint(Vec2(125, 100)));
}

TEST_F(NodeTree, LayersAndScenesPlaceTheirCornerAtTheirPosition)
{
    Layer* layer = Layer::create();
    scene->addChild(layer);
    EXPECT_EQ(layer->getContentSize(), Size(720, 1280));
    layer->setPosition(10, 20);
    // The corner lands on the position itself; placing the layer by its middle would shift the
    // corner by half the layer's size.
    Vec2 corner = layer->convertToWorldSpace(Vec2::ZERO);
    EXPECT_EQ(corner, Vec2(10, 20));

    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 200), 300, 400);
    // The fourth component of the colour, 200, becomes the opacity, and the other three become the
    // node's colour.
    EXPECT_EQ(dim->getOpacity(), 200);
    EXPECT_EQ(dim->getColor(), Color3B::BLACK);
    EXPECT_EQ(dim->getContentSize(), Size(300, 400));
}

TEST_F(NodeTree, ManyChildrenStayFastToFindByName)
{
    Node* field = addNode();
    for (int i = 0; i < 2000; ++i) {
        field->addChild(Node::create(), 0, "cell" + std::to_string(i));
    }
    // Steps of 97 spread 21 look-ups from cell0 to cell1940.
    for (int i = 0; i < 2000; i += 97) {
        Node* cell = field->getChildByName("cell" + std::to_string(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getName(), "cell" + std::to_string(i));
    }
}
