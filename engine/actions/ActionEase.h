/*
 * Declares the easing curves as plain functions and the actions that apply them to another
 * action's progress. ActionEase holds the inner action and forwards start, stop and bent progress
 * to it, while each concrete class supplies its curve, its factory and its clone. The classes come
 * from three macros, for curves with a rate, without a parameter and with a period, which are
 * undefined again at the end. An easing is itself an interval action, so it can be put in a
 * sequence or inside another easing.
 */
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Easing curves on progress t in [0, 1]; each maps 0 to 0 and 1 to 1.
namespace easing {
// In starts slowly, Out ends slowly and InOut does both for a rate above 1; a rate of 1 leaves
// progress as it is, and one below 1 swaps the effect.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float quadraticIn(float t);
float quadraticOut(float t);
float quadraticInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
// The back curves leave [0, 1] by about a tenth: In before it sets off, Out past the end, InOut at
// both.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
// The period is the length of one swing, measured in progress: 0.3 gives a little over three
// swings in the whole run. For InOut progress is doubled first, so a swing takes half as long. It
// must not be 0.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
} // namespace easing

// Runs another finite action along an easing curve over the same duration. The ends are exact:
// progress 0 and 1 reach the inner action unchanged.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    // Takes linear progress and gives the inner action the eased value through its update, not
    // through its seek.
    void update(float t) override;
    // The eased progress for `t`.
    virtual float ease(float t) const = 0;
    // Still owned by this easing: a caller that keeps it longer has to retain it.
    FiniteTimeAction* getInnerAction() const { return _inner; }

protected:
    ActionEase() = default;
    ~ActionEase() override;
    // The factories' common part: `ease` around `action`, autoreleased; without an action, null
    // (and `ease` freed).
    template <typename Ease>
    static Ease* wrap(Ease* ease, FiniteTimeAction* action);

    // Set and retained by wrap. Start, stop and update use it without a null check, which holds
    // because the factories return no easing without one.
    FiniteTimeAction* _inner = nullptr;
};

// Easings with a rate (the exponent of the curve).
class EaseRateAction : public ActionEase {
public:
    float getRate() const { return _rate; }
    // ease reads the rate at every update, so a change during a run takes hold at the next step
    // and may make the value jump.
    void setRate(float rate) { _rate = rate; }

protected:
    float _rate = 2.0f;
};

// The constructor is private, so instances are made through create and pass through wrap.
#define ENGINE_EASE_RATE_ACTION(Name)                                                                               \
    class Name : public EaseRateAction {                                                                            \
    public:                                                                                                         \
        static Name* create(FiniteTimeAction* action, float rate);                                                  \
        Name* clone() const override;                                                                               \
        float ease(float t) const override;                                                                         \
                                                                                                                    \
    private:                                                                                                        \
        Name() = default;                                                                                           \
    };

#define ENGINE_EASE_ACTION(Name)                                                                                    \
    class Name : public ActionEase {                                                                                \
    public:                                                                                                         \
        static Name* create(FiniteTimeAction* action);                                                              \
        Name* clone() const override;                                                                               \
        float ease(float t) const override;                                                                         \
                                                                                                                    \
    private:                                                                                                        \
        Name() = default;                                                                                           \
    };

// Elastic easings take a period (0.3 by default).
#define ENGINE_EASE_ELASTIC_ACTION(Name)                                                                            \
    class Name : public ActionEase {                                                                                \
    public:                                                                                                         \
        static Name* create(FiniteTimeAction* action, float period = 0.3f);                                         \
        Name* clone() const override;                                                                               \
        float ease(float t) const override;                                                                         \
        float getPeriod() const { return _period; }                                                                 \
                                                                                                                    \
    private:                                                                                                        \
        Name() = default;                                                                                           \
        float _period = 0.3f;                                                                                       \
    };

// Each name here needs its matching definition line in the source file, with the same kind of
// macro.
ENGINE_EASE_RATE_ACTION(EaseIn)
ENGINE_EASE_RATE_ACTION(EaseOut)
ENGINE_EASE_RATE_ACTION(EaseInOut)
ENGINE_EASE_ACTION(EaseSineIn)
ENGINE_EASE_ACTION(EaseSineOut)
ENGINE_EASE_ACTION(EaseSineInOut)
ENGINE_EASE_ACTION(EaseExponentialIn)
ENGINE_EASE_ACTION(EaseExponentialOut)
ENGINE_EASE_ACTION(EaseExponentialInOut)
ENGINE_EASE_ACTION(EaseQuadraticActionIn)
ENGINE_EASE_ACTION(EaseQuadraticActionOut)
ENGINE_EASE_ACTION(EaseQuadraticActionInOut)
ENGINE_EASE_ACTION(EaseCubicActionIn)
ENGINE_EASE_ACTION(EaseCubicActionOut)
ENGINE_EASE_ACTION(EaseCubicActionInOut)
ENGINE_EASE_ACTION(EaseBackIn)
ENGINE_EASE_ACTION(EaseBackOut)
ENGINE_EASE_ACTION(EaseBackInOut)
ENGINE_EASE_ACTION(EaseBounceIn)
ENGINE_EASE_ACTION(EaseBounceOut)
ENGINE_EASE_ACTION(EaseBounceInOut)
ENGINE_EASE_ELASTIC_ACTION(EaseElasticIn)
ENGINE_EASE_ELASTIC_ACTION(EaseElasticOut)
ENGINE_EASE_ELASTIC_ACTION(EaseElasticInOut)

#undef ENGINE_EASE_RATE_ACTION
#undef ENGINE_EASE_ACTION
#undef ENGINE_EASE_ELASTIC_ACTION

} // namespace engine
