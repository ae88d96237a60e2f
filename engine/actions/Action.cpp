/*
 * Turns elapsed time into progress from 0 to 1 for actions. An interval sums its frame times in
 * step and sends the total through seek and progressAt to update; an instant calls update once
 * with 1 and ignores further seeks until startWithTarget rearms it.
 */
#include "engine/actions/Action.h"

#include "engine/base/Timing.h"

namespace engine {

void Action::startWithTarget(Node* target)
{
    _target = target;
    _running = true;
}

void Action::stop()
{
    _running = false;
}

float FiniteTimeAction::progressAt(double seconds, double duration)
{
    // A zero duration counts as finished here, ahead of the division. With a duration of 2, 0.5
    // seconds gives 0.25.
    if (duration <= kTimeEpsilon || seconds + kTimeEpsilon >= duration) {
        return 1.0f;
    }
    if (seconds <= 0.0) {
        return 0.0f;
    }
    return static_cast<float>(seconds / duration);
}

void FiniteTimeAction::seek(double seconds)
{
    update(progressAt(seconds, _duration));
}

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _elapsed = 0.0;
}

void ActionInterval::step(float dt)
{
    _elapsed += dt;
    seek(_elapsed);
}

bool ActionInterval::isDone() const
{
    return _elapsed + kTimeEpsilon >= _duration;
}

bool ActionInterval::initWithDuration(float duration)
{
    setDuration(duration);
    return true;
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float dt)
{
    seek(0.0);
}

void ActionInstant::seek(double seconds)
{
    if (_done) {
        return;
    }
    _done = true;
    update(1.0f);
}

} // namespace engine
