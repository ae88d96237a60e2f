/*
 * Runs actions on nodes, frame by frame, and checks the values they leave behind. The fixture adds
 * nodes to the scene and steps it at sixty frames to a second of action time, so step(30) plays
 * out a 0.5 second action. Tests look at a node part way to check the path, then at the end, where
 * many of them demand exact equality. Look and expectSameLook compare two nodes as a whole, which
 * is how a cloned action is held against its original. The later tests cover when action time
 * stands still: off the scene and while paused.
 */
#include <functional>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using engine::test::EngineTest;

namespace {

// A node with a percent, as the loading bar will be.
class PercentNode : public Node, public ProgressTarget {
public:
    ENGINE_CREATE_FUNC(PercentNode)
    void setPercent(float percent) override { _percent = percent; }
    float getPercent() const override { return _percent; }

private:
    float _percent = 0.0f;
};

// A copy by value of what the tested actions can change on a node, so two nodes can be compared at
// the same frame.
struct Look {
    Vec2 position;
    float scaleX, scaleY;
    float rotationX, rotationY;
    Vec3 rotation3D;
    std::uint8_t opacity;
    Color3B color;
    bool visible;

    static Look of(const Node* node)
    {
        // The values fill the members in declaration order. Four neighbours are floats, so
        // swapping two of them, here or in the struct, would still compile and compare the wrong
        // things.
        return {node->getPosition(), node->getScaleX(), node->getScaleY(), node->getRotationSkewX(),
                node->getRotationSkewY(), node->getRotation3D(), node->getOpacity(), node->getColor(),
                node->isVisible()};
    }
};

void expectSameLook(const Look& a, const Look& b)
{
    // Position gets a small tolerance, while the other fields must match exactly or to within
    // float rounding. EXPECT rather than ASSERT lets one run report every field that differs.
    EXPECT_TRUE(a.position.fuzzyEquals(b.position, 1e-4f));
    EXPECT_FLOAT_EQ(a.scaleX, b.scaleX);
    EXPECT_FLOAT_EQ(a.scaleY, b.scaleY);
    EXPECT_FLOAT_EQ(a.rotationX, b.rotationX);
    EXPECT_FLOAT_EQ(a.rotationY, b.rotationY);
    EXPECT_EQ(a.rotation3D, b.rotation3D);
    EXPECT_EQ(a.opacity, b.opacity);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.visible, b.visible);
}

} // namespace

using ActionValues = EngineTest;

// The checks count on a new node's defaults: origin, scale 1, full opacity, white, visible.
// TintBy(-75, -255, 0), for example, takes 255, 255, 255 to 180, 0, 255, and ToggleVisibility ends
// hidden because the node began visible.
TEST_F(ActionValues, EachActionReachesItsEndValue)
{
    struct Case {
        const char* name;
        // A factory instead of a finished action, so each action is made just before it runs on
        // its own node.
        std::function<Action*()> make;
        std::function<void(Node*)> check;
    };
    const std::vector<Case> cases = {
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(10, -20)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, -20)); }},
        {"JumpBy", [] { return JumpBy::create(0.5f, Vec2(30, 0), 40.0f, 2); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(30, 0)); }},
        {"BezierBy", [] { return BezierBy::create(0.5f, BezierConfig{Vec2(8, 9), Vec2(0, 50), Vec2(50, 0)}); },
         [](Node* n) { EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2(8, 9), 1e-5f)); }},
        {"ScaleTo xy", [] { return ScaleTo::create(0.5f, 0.98f, 1.02f); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 0.98f); EXPECT_EQ(n->getScaleY(), 1.02f); }},
        {"ScaleTo mirror", [] { return ScaleTo::create(0.5f, -1.0f); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), -1.0f); EXPECT_EQ(n->getScaleY(), -1.0f); }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 3.0f, 0.5f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 3.0f); EXPECT_FLOAT_EQ(n->getScaleY(), 0.5f); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 720.0f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 720.0f); }},
        {"RotateBy 3D", [] { return RotateBy::create(0.5f, Vec3(10, 20, 30)); },
         [](Node* n) { EXPECT_EQ(n->getRotation3D(), Vec3(10, 20, 30)); }},
        {"RotateTo 3D", [] { return RotateTo::create(0.5f, Vec3(90, -90, 45)); },
         [](Node* n) { EXPECT_EQ(n->getRotation3D(), Vec3(90, -90, 45)); }},
        {"FadeTo", [] { return FadeTo::create(0.33f, 100); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"TintTo", [] { return TintTo::create(0.8f, 195, 116, 54); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(195, 116, 54)); }},
        {"TintBy", [] { return TintBy::create(0.5f, -75, -255, 0); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(180, 0, 255)); }},
        {"Hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"ToggleVisibility", [] { return ToggleVisibility::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"Place", [] { return Place::create(Vec2(-3, 4)); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-3, 4)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh node, because the By actions add to whatever the node already
        // has.
        Node* node = addNode();
        node->runAction(c.make());
        // One second outlasts the longest case, TintTo at 0.8 seconds, so each action has ended
        // and must have left the node's running list.
        step(60);
        c.check(node);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        node->removeFromParent();
    }
}

TEST_F(ActionValues, JumpRisesToItsHeightHalfWayThroughEachJump)
{
    Node* node = addNode();
    node->runAction(JumpBy::create(1.0f, Vec2(60, 0), 40.0f, 1));
    // Half of a single jump: x has gone evenly to 30 of 60, and y is at the top of the arc, 40,
    // since the move itself has no vertical part.
    step(30);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 40.0f, 1e-3f);
}

TEST_F(ActionValues, FadeInBringsAHiddenOpacityBack)
{
    Node* node = addNode();
    node->setOpacity(0);
    node->runAction(FadeIn::create(0.5f));
    step(15);
    // Half of 255 is 127.5, so the tolerance of 1 accepts 127 or 128, whichever way the action
    // rounds.
    EXPECT_NEAR(node->getOpacity(), 127, 1);
    step(15);
    EXPECT_EQ(node->getOpacity(), 255);
}

// RotateTo first drops whole turns from the start angle but keeps its sign, then adds the signed
// turn of at most 180 degrees that reaches the target's direction. The end is therefore often not
// the number asked for: from 350 to 10 the turn is +20, so the node passes 360 half way and stops
// at 370.
TEST_F(ActionValues, RotateToTurnsTheShortWay)
{
    struct Case {
        // expectedEnd is the angle the node really holds afterwards, which equals `to` only up to
        // whole turns.
        float from, to, expectedEnd, halfway;
    };
    const Case cases[] = {
        {350.0f, 10.0f, 370.0f, 360.0f},  // +20, not -340
        {10.0f, 350.0f, -10.0f, 0.0f},    // -20
        {0.0f, 90.0f, 90.0f, 45.0f},
        {-270.0f, 0.0f, -360.0f, -315.0f},  // -90 from -270
        {720.0f, 90.0f, 90.0f, 45.0f},      // 720 counts as 0
        {0.0f, 600.0f, -120.0f, -60.0f},    // a target turns away: -120, not +240
        {0.0f, -600.0f, 120.0f, 60.0f},
        {0.0f, 720.0f, 0.0f, 0.0f},         // a whole number of turns is no turn
        {10.0f, 900.0f, 180.0f, 95.0f},     // 170 either way round: the positive half-turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Node* node = addNode();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1.0f, c.to));
        step(30);
        EXPECT_NEAR(node->getRotation(), c.halfway, 1e-3f);
        step(30);
        EXPECT_NEAR(node->getRotation(), c.expectedEnd, 1e-3f);
        node->removeFromParent();
    }
}

TEST_F(ActionValues, ProgressActionsDriveAProgressTarget)
{
    PercentNode* bar = PercentNode::create();
    scene->addChild(bar);
    bar->setPercent(20.0f);
    bar->runAction(ProgressTo::create(0.5f, 80.0f));
    step(15);
    // ProgressTo starts from the percent the node has when it runs: half way from 20 to 80 is 50.
    EXPECT_NEAR(bar->getPercent(), 50.0f, 1e-3f);
    step(15);
    EXPECT_EQ(bar->getPercent(), 80.0f);

    // The bar stands at 80 here, but ProgressFromTo starts from its own 0, so the first frame
    // shows 100/60, about 1.67.
    bar->runAction(ProgressFromTo::create(1.0f, 0.0f, 100.0f));
    step(1);
    EXPECT_NEAR(bar->getPercent(), 100.0f / 60.0f, 1e-3f);
    step(59);
    EXPECT_EQ(bar->getPercent(), 100.0f);

    // A node that has no percent only waits.
    Node* plain = addNode();
    // Stays -1 if the callback never runs, which no real frame number can match.
    int firedAt = -1;
    plain->runAction(Sequence::create(ProgressTo::create(0.5f, 50.0f), CallFunc::create([&] { firedAt = frame(); }), nullptr));
    step(30);
    // The frames so far are 15 + 15 + 1 + 59 = 90, and the ProgressTo still uses up its 30
    // although it has nothing to set, so the callback comes at 120.
    EXPECT_EQ(firedAt, 120);
}

TEST_F(ActionValues, EveryActionsCloneBehavesLikeTheOriginal)
{
    const std::vector<std::function<Action*()>> makers = {
        [] { return MoveTo::create(0.4f, Vec2(5, 6)); },
        [] { return JumpTo::create(0.4f, Vec2(5, 6), 20.0f, 2); },
        [] { return BezierTo::create(0.4f, BezierConfig{Vec2(1, 2), Vec2(3, 4), Vec2(5, 6)}); },
        [] { return ScaleBy::create(0.4f, 2.0f, 3.0f); },
        [] { return RotateTo::create(0.4f, 170.0f); },
        [] { return RotateBy::create(0.4f, Vec3(1, 2, 3)); },
        [] { return FadeTo::create(0.4f, 20); },
        [] { return TintBy::create(0.4f, -10, -20, -30); },
        [] { return Sequence::create(Hide::create(), DelayTime::create(0.1f), Show::create(), MoveBy::create(0.2f, Vec2(1, 1)), nullptr); },
        [] { return Spawn::create(FadeIn::create(0.2f), ScaleTo::create(0.3f, 0.5f), nullptr); },
        [] { return Repeat::create(MoveBy::create(0.1f, Vec2(1, 0)), 3); },
        [] { return RepeatForever::create(RotateBy::create(0.3f, 90.0f)); },
        [] { return Speed::create(MoveBy::create(1.0f, Vec2(10, 0)), 1.5f); },
        [] { return EaseBackOut::create(MoveBy::create(0.3f, Vec2(0, 10))); },
        [] { return EaseInOut::create(ScaleTo::create(0.3f, 2.0f), 3.0f); },
        [] { return EaseElasticOut::create(MoveBy::create(0.3f, Vec2(0, 10)), 0.4f); },
        [] { return Sequence::create(ToggleVisibility::create(), Place::create(Vec2(9, 9)), nullptr); },
    };
    // Each maker gets two untouched nodes, one for the action and one for its clone, and both are
    // stepped together.
    for (std::size_t i = 0; i < makers.size(); ++i) {
        SCOPED_TRACE(i);
        Node* original = addNode();
        Node* copy = addNode();
        Action* action = makers[i]();
        original->runAction(action);
        // The clone is taken after the original has been given to a node, so it must carry over
        // the settings but not the tie to that node.
        copy->runAction(action->clone());
        // Thirteen frames, about 0.217 seconds, fall in the middle of most of these actions. The
        // 40 after them take the finite ones past their end, even the Speed case, which needs 1 /
        // 1.5 seconds or 40 frames; RepeatForever is still turning.
        step(13);
        expectSameLook(Look::of(original), Look::of(copy));
        step(40);
        expectSameLook(Look::of(original), Look::of(copy));
        original->removeFromParent();
        copy->removeFromParent();
    }
}

TEST_F(ActionValues, EasedMoveStaysOnTheCurveAndEndsExactly)
{
    Node* node = addNode();
    node->runAction(EaseSineInOut::create(MoveTo::create(1.0f, Vec2(100, 0))));
    step(15);
    // The expectation calls the same easing function, so this checks that the action applies the
    // curve, at about 14.6 of 100, and not the curve's own formula.
    EXPECT_NEAR(node->getPositionX(), 100.0f * easing::sineInOut(0.25f), 1e-2f);
    step(45);
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(ActionValues, ActionsOnANodeOutsideTheSceneWaitUntilItEnters)
{
    // With no parent to own the node, this reference keeps it alive through the steps before
    // addChild.
    RefPtr<Node> popup(Node::create());  // held by its opener until it is shown
    popup->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
    // These 30 frames would finish the move if time counted off the scene. Since none of it
    // counts, the full 0.5 seconds are still to run after addChild.
    step(30);
    EXPECT_EQ(popup->getPositionX(), 0.0f) << "a popup built but not added does not animate";
    scene->addChild(popup.get());
    step(30);
    EXPECT_EQ(popup->getPositionX(), 100.0f);
}

TEST_F(ActionValues, PausedNodeHoldsItsActionsUntilResumed)
{
    Node* node = addNode();
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    step(30);
    node->pause();
    step(30);
    // The 30 paused frames add nothing: the node stays at half of 60, and the last 30 frames after
    // resume finish the move exactly.
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    node->resume();
    step(30);
    EXPECT_EQ(node->getPositionX(), 60.0f);
}
