/*
 * Checks each easing against one table of known midpoints, first as a plain function of progress
 * and then as a wrapper around a running move. Both tests walk easeCases(), so a new easing needs
 * just one new row to be covered by both. The remaining tests nest one ease inside another and
 * pass a null inner action.
 */
#include <functional>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;
using engine::test::EngineTest;

namespace {

// One easing: a trace label, a factory that wraps the given action, and the eased progress
// expected at half time.
struct EaseCase {
    const char* name;
    std::function<ActionEase*(FiniteTimeAction*)> make;
    // This may lie outside 0 to 1: the back and elastic curves dip below the start or overshoot
    // the end.
    float atHalf;
};

// Built on the first call and then shared by the tests. The midpoints follow from the curves:
// EaseIn at rate 2 gives 0.5^2 = 0.25, EaseOut gives 0.5^(1/2) = 0.7071, and each InOut curve
// crosses 0.5 by symmetry.
const std::vector<EaseCase>& easeCases()
{
    static const std::vector<EaseCase> cases = {
        {"EaseIn rate 2", [](FiniteTimeAction* a) { return EaseIn::create(a, 2.0f); }, 0.25f},
        {"EaseOut rate 2", [](FiniteTimeAction* a) { return EaseOut::create(a, 2.0f); }, 0.70710677f},
        {"EaseInOut rate 2", [](FiniteTimeAction* a) { return EaseInOut::create(a, 2.0f); }, 0.5f},
        {"EaseSineIn", [](FiniteTimeAction* a) { return EaseSineIn::create(a); }, 0.29289322f},
        {"EaseSineOut", [](FiniteTimeAction* a) { return EaseSineOut::create(a); }, 0.70710677f},
        {"EaseSineInOut", [](FiniteTimeAction* a) { return EaseSineInOut::create(a); }, 0.5f},
        {"EaseExponentialIn", [](FiniteTimeAction* a) { return EaseExponentialIn::create(a); }, 0.03125f},
        {"EaseExponentialOut", [](FiniteTimeAction* a) { return EaseExponentialOut::create(a); }, 0.96875f},
        {"EaseExponentialInOut", [](FiniteTimeAction* a) { return EaseExponentialInOut::create(a); }, 0.5f},
        {"EaseQuadraticActionIn", [](FiniteTimeAction* a) { return EaseQuadraticActionIn::create(a); }, 0.25f},
        {"EaseQuadraticActionOut", [](FiniteTimeAction* a) { return EaseQuadraticActionOut::create(a); }, 0.75f},
        {"EaseQuadraticActionInOut", [](FiniteTimeAction* a) { return EaseQuadraticActionInOut::create(a); }, 0.5f},
        {"EaseCubicActionIn", [](FiniteTimeAction* a) { return EaseCubicActionIn::create(a); }, 0.125f},
        {"EaseCubicActionOut", [](FiniteTimeAction* a) { return EaseCubicActionOut::create(a); }, 0.875f},
        {"EaseCubicActionInOut", [](FiniteTimeAction* a) { return EaseCubicActionInOut::create(a); }, 0.5f},
        {"EaseBackIn", [](FiniteTimeAction* a) { return EaseBackIn::create(a); }, -0.0876975f},
        {"EaseBackOut", [](FiniteTimeAction* a) { return EaseBackOut::create(a); }, 1.0876975f},
        {"EaseBackInOut", [](FiniteTimeAction* a) { return EaseBackInOut::create(a); }, 0.5f},
        {"EaseBounceIn", [](FiniteTimeAction* a) { return EaseBounceIn::create(a); }, 0.234375f},
        {"EaseBounceOut", [](FiniteTimeAction* a) { return EaseBounceOut::create(a); }, 0.765625f},
        {"EaseBounceInOut", [](FiniteTimeAction* a) { return EaseBounceInOut::create(a); }, 0.5f},
        {"EaseElasticIn", [](FiniteTimeAction* a) { return EaseElasticIn::create(a); }, -0.015625f},
        {"EaseElasticOut", [](FiniteTimeAction* a) { return EaseElasticOut::create(a); }, 1.015625f},
        {"EaseElasticInOut", [](FiniteTimeAction* a) { return EaseElasticInOut::create(a); }, 0.5f},
    };
    return cases;
}

} // namespace

using Ease = EngineTest;

TEST_F(Ease, EveryEasingHitsItsEndPointsAndAKnownMidpoint)
{
    for (const EaseCase& c : easeCases()) {
        SCOPED_TRACE(c.name);
        // The inner action never runs here; the delay only gives the ease something to wrap, as
        // ease() is called directly.
        ActionEase* ease = c.make(DelayTime::create(1.0f));
        ASSERT_NE(ease, nullptr);
        EXPECT_NEAR(ease->ease(0.0f), 0.0f, 1e-6f);
        // The bound is looser than at 0 because an exponential curve may stop just short: 1 -
        // 2^(-10t) gives 0.96875 at half time and 0.99902 at 1.
        EXPECT_NEAR(ease->ease(1.0f), 1.0f, 1e-3f);
        EXPECT_NEAR(ease->ease(0.5f), c.atHalf, 1e-5f);
    }
}

TEST_F(Ease, EasedMovesStartAndEndExactlyAndFollowTheCurve)
{
    for (const EaseCase& c : easeCases()) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->runAction(c.make(MoveTo::create(1.0f, Vec2(200, 0))));
        step(30);
        // EaseBackOut, for instance, should be at about 217.5 here, past the target, and come back
        // by the end.
        EXPECT_NEAR(node->getPositionX(), 200.0f * c.atHalf, 0.01f);
        step(30);
        // Exact, and so stricter than the check of ease(1): a curve ending at 0.999 must still
        // leave the node on 200, not 199.8.
        EXPECT_EQ(node->getPositionX(), 200.0f);
        node->removeFromParent();
    }
}

TEST_F(Ease, DoubleSineOutSpinEndsOnItsAngle)
{
    // The wheel spins with a sine ease-out applied twice.
    Node* wheel = addNode();
    // The outer ease bends the time it hands to the inner one, which bends it again. The angle is
    // twelve full turns plus 135 degrees, 4455 in total, and is kept whole instead of being
    // wrapped to 0 to 360.
    wheel->runAction(EaseSineOut::create(EaseSineOut::create(RotateBy::create(6.0f, 4320.0f + 45.0f * 3))));
    step(180);
    // Half way through the 360 frames, 0.5 becomes 0.707 and then about 0.896, so the wheel is
    // already near 3992 degrees.
    EXPECT_NEAR(wheel->getRotation(), 4455.0f * easing::sineOut(easing::sineOut(0.5f)), 0.1f);
    step(180);
    EXPECT_EQ(wheel->getRotation(), 4455.0f);
}

TEST_F(Ease, AnEaseWithoutAnActionIsNull)
{
    // Factories with and without a rate both answer null instead of wrapping nothing, so callers
    // can test the result.
    EXPECT_EQ(EaseSineOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2.0f), nullptr);
}
