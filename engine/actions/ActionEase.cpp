/*
 * Computes easing curves and applies them to the progress handed to a wrapped action. A factory
 * passes a new easing object to wrap, which retains the inner action and takes over its duration;
 * when progress arrives, update bends it through the class's ease and forwards the result to the
 * inner action. Start and stop are forwarded too, so both actions run on the same target. The
 * concrete classes are generated by macros that pair each one with a curve function and give it a
 * create and a clone.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace engine {

namespace easing {

namespace {
// Makes backIn dip to about -0.1 near t = 0.42 before it rises, and backOut peak at about 1.1.
constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve overshoots by the same proportion on each half.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kTwoPi = 2.0f * kPi;
} // namespace

float rateIn(float t, float rate) { return std::pow(t, rate); }
float rateOut(float t, float rate) { return std::pow(t, 1.0f / rate); }
float rateInOut(float t, float rate)
{
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * std::pow(t, rate);
    }
    // The second half is the first one turned about (0.5, 0.5): with rate 2, progress 0.25 gives
    // 0.125 and 0.75 gives 0.875.
    return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

float sineIn(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float sineOut(float t) { return std::sin(t * kPi / 2.0f); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }

// The formula alone leaves 2^-10, about 0.001, at t = 0, so that end is returned directly.
float exponentialIn(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float exponentialOut(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float exponentialInOut(float t)
{
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    }
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

float quadraticIn(float t) { return t * t; }
float quadraticOut(float t) { return -t * (t - 2.0f); }
float quadraticInOut(float t)
{
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * t * t;
    }
    t -= 1.0f;
    return -0.5f * (t * (t - 2.0f) - 1.0f);
}

float cubicIn(float t) { return t * t * t; }
float cubicOut(float t)
{
    t -= 1.0f;
    return t * t * t + 1.0f;
}
float cubicInOut(float t)
{
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * t * t * t;
    }
    t -= 2.0f;
    return 0.5f * (t * t * t + 2.0f);
}

float backIn(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }
float backOut(float t)
{
    t -= 1.0f;
    return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
}
float backInOut(float t)
{
    t *= 2.0f;
    if (t < 1.0f) {
        // The halving would halve the dip as well; the larger constant brings it back to about
        // -0.1.
        return (t * t * ((kBackInOutOvershoot + 1.0f) * t - kBackInOutOvershoot)) / 2.0f;
    }
    t -= 2.0f;
    return (t * t * ((kBackInOutOvershoot + 1.0f) * t + kBackInOutOvershoot)) / 2.0f + 1.0f;
}

float elasticIn(float t, float period)
{
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // A quarter period of shift puts the sine at -1 when the shifted t is 0, so the curve meets 1
    // there without a jump.
    float s = period / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / period);
}

float elasticOut(float t, float period)
{
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}

float elasticInOut(float t, float period)
{
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    float s = period / 4.0f;
    // Maps progress to [-1, 1] so that the swing is largest in the middle, where both branches
    // give 0.5.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) {
        return -0.5f * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / period);
    }
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / period) * 0.5f + 1.0f;
}

float bounceOut(float t)
{
    // Four parabolas with the same steepness: 7.5625 is 2.75 squared, so the first reaches 1 at t
    // = 1/2.75. The later ones start and end at 1 and dip to 0.75, 0.9375 and 0.984375 at their
    // centres.
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// bounceOut run backwards and upside down, so the small bounces come first.
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }
float bounceInOut(float t)
{
    if (t < 0.5f) {
        return (1.0f - bounceOut(1.0f - 2.0f * t)) * 0.5f;
    }
    return bounceOut(2.0f * t - 1.0f) * 0.5f + 0.5f;
}

} // namespace easing

ActionEase::~ActionEase()
{
    if (_inner != nullptr) {
        _inner->release();
    }
}

template <typename Ease>
Ease* ActionEase::wrap(Ease* ease, FiniteTimeAction* action)
{
    if (action == nullptr) {
        // Nothing else owns the new object yet, so it is released here; its destructor copes with
        // the unset inner action.
        ease->release();
        return nullptr;
    }
    action->retain();
    ease->_inner = action;
    // The double is copied as it is, since getDuration would narrow it to float.
    ease->_duration = action->getExactDuration();
    return autoreleased(ease);
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop()
{
    // The inner action may already have been stopped, and is not stopped twice.
    if (_inner->isRunning()) {
        _inner->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    // Curves computed in float need not land on 0 and 1 exactly; the ends are pinned.
    if (t <= 0.0f) {
        _inner->update(0.0f);
    } else if (t >= 1.0f) {
        _inner->update(1.0f);
    } else {
        // Back and elastic curves may hand on values below 0 or above 1 here; they are not
        // clamped.
        _inner->update(ease(t));
    }
}

// wrap is a template defined in this source file, so the factories that use it have to be
// instantiated here. clone copies the inner action too, because a running action keeps its target
// and progress in itself.
#define ENGINE_DEFINE_EASE(Name, expression)                                                                        \
    Name* Name::create(FiniteTimeAction* action) { return wrap(new Name(), action); }                               \
    Name* Name::clone() const { return create(_inner->clone()); }                                                   \
    float Name::ease(float t) const { return expression; }

// Rate and period easings: the same with one parameter kept in `member`.
#define ENGINE_DEFINE_PARAMETER_EASE(Name, Parameter, member, expression)                                           \
    Name* Name::create(FiniteTimeAction* action, float Parameter)                                                   \
    {                                                                                                               \
        Name* ease = wrap(new Name(), action);                                                                      \
        if (ease != nullptr) {                                                                                      \
            ease->member = Parameter;                                                                               \
        }                                                                                                           \
        return ease;                                                                                                \
    }                                                                                                               \
    Name* Name::clone() const { return create(_inner->clone(), member); }                                           \
    float Name::ease(float t) const { return expression; }
#define ENGINE_DEFINE_RATE_EASE(Name, expression) ENGINE_DEFINE_PARAMETER_EASE(Name, rate, _rate, expression)
#define ENGINE_DEFINE_ELASTIC_EASE(Name, expression) ENGINE_DEFINE_PARAMETER_EASE(Name, period, _period, expression)

ENGINE_DEFINE_RATE_EASE(EaseIn, easing::rateIn(t, _rate))
ENGINE_DEFINE_RATE_EASE(EaseOut, easing::rateOut(t, _rate))
ENGINE_DEFINE_RATE_EASE(EaseInOut, easing::rateInOut(t, _rate))
ENGINE_DEFINE_EASE(EaseSineIn, easing::sineIn(t))
ENGINE_DEFINE_EASE(EaseSineOut, easing::sineOut(t))
ENGINE_DEFINE_EASE(EaseSineInOut, easing::sineInOut(t))
ENGINE_DEFINE_EASE(EaseExponentialIn, easing::exponentialIn(t))
ENGINE_DEFINE_EASE(EaseExponentialOut, easing::exponentialOut(t))
ENGINE_DEFINE_EASE(EaseExponentialInOut, easing::exponentialInOut(t))
ENGINE_DEFINE_EASE(EaseQuadraticActionIn, easing::quadraticIn(t))
ENGINE_DEFINE_EASE(EaseQuadraticActionOut, easing::quadraticOut(t))
ENGINE_DEFINE_EASE(EaseQuadraticActionInOut, easing::quadraticInOut(t))
ENGINE_DEFINE_EASE(EaseCubicActionIn, easing::cubicIn(t))
ENGINE_DEFINE_EASE(EaseCubicActionOut, easing::cubicOut(t))
ENGINE_DEFINE_EASE(EaseCubicActionInOut, easing::cubicInOut(t))
ENGINE_DEFINE_EASE(EaseBackIn, easing::backIn(t))
ENGINE_DEFINE_EASE(EaseBackOut, easing::backOut(t))
ENGINE_DEFINE_EASE(EaseBackInOut, easing::backInOut(t))
ENGINE_DEFINE_EASE(EaseBounceIn, easing::bounceIn(t))
ENGINE_DEFINE_EASE(EaseBounceOut, easing::bounceOut(t))
ENGINE_DEFINE_EASE(EaseBounceInOut, easing::bounceInOut(t))
ENGINE_DEFINE_ELASTIC_EASE(EaseElasticIn, easing::elasticIn(t, _period))
ENGINE_DEFINE_ELASTIC_EASE(EaseElasticOut, easing::elasticOut(t, _period))
ENGINE_DEFINE_ELASTIC_EASE(EaseElasticInOut, easing::elasticInOut(t, _period))

} // namespace engine
