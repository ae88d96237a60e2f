/*
 * Drives a target's percent linearly over time. Both actions share one update, which interpolates
 * from _from to _to; they differ in how startWithTarget fills _from.
 */
#include "engine/actions/ActionProgress.h"

#include "engine/scene/Node.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percent)
{
    auto* action = new ProgressTo();
    action->initWithDuration(duration);
    action->_to = percent;
    return autoreleased(action);
}

ProgressTo* ProgressTo::clone() const
{
    return create(getDuration(), _to);
}

void ProgressTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _progressTarget = dynamic_cast<ProgressTarget*>(target);
    _from = _progressTarget != nullptr ? _progressTarget->getPercent() : 0.0f;
}

void ProgressTo::update(float t)
{
    if (_progressTarget == nullptr) {
        return;
    }
    // Exactly 1 lands on _to without rounding; a t beyond 1 runs past it: from 0 to 50, t = 1.1
    // gives 55.
    _progressTarget->setPercent(t == 1.0f ? _to : _from + (_to - _from) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent)
{
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration);
    action->_fixedFrom = fromPercent;
    action->_to = toPercent;
    return autoreleased(action);
}

ProgressFromTo* ProgressFromTo::clone() const
{
    return create(getDuration(), _fixedFrom, _to);
}

void ProgressFromTo::startWithTarget(Node* target)
{
    ProgressTo::startWithTarget(target);
    // Must follow the base call, which has just put the target's current percent into _from.
    // _fixedFrom stays untouched for restarts and clones.
    _from = _fixedFrom;
}

} // namespace engine
