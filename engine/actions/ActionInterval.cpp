/*
 * Implements actions that last for a time: containers that run other actions in a row, side by
 * side, repeatedly or at another pace, and leaf actions that move, scale, turn, fade or tint a
 * node. Containers retain their parts and, apart from Speed, which scales dt, pass exact seconds
 * down through seek. Leaf actions receive progress in update and compute the node's state from
 * what startWithTarget recorded, so starting has to come before stepping. A container that carries
 * on after a part first looks at its own running flag, because a closure inside may have stopped
 * it.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Timing.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The actions before the first null, retained for a composite that keeps them.
std::vector<FiniteTimeAction*> retainUntilNull(const std::vector<FiniteTimeAction*>& actions)
{
    // A null ends the list, so {a, null, b} yields only a, and b is not retained. An empty result
    // means that no reference was taken and the caller can return null at once.
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr) {
            break;
        }
        action->retain();
        list.push_back(action);
    }
    return list;
}

void releaseAll(const std::vector<FiniteTimeAction*>& actions)
{
    for (FiniteTimeAction* action : actions) {
        action->release();
    }
}

std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions.size());
    for (const FiniteTimeAction* action : actions) {
        // The copies are autoreleased; they live on because the create that receives this list
        // retains them.
        copies.push_back(action->clone());
    }
    return copies;
}

float lerp(float from, float to, float t)
{
    // t is not clamped: 10 to 20 at t = 1.1 gives 21, which lets an easing overshoot.
    return from + (to - from) * t;
}

float bezierAt(float a, float b, float c, float d, float t)
{
    float u = 1.0f - t;
    // Cubic Bezier weights, which add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

// Concurrent moves add up: whatever else moved the node since the last step stays applied, so
// `start` follows it before the node goes to `place(start)`.
template <typename Place>
void moveWithOthers(Node* target, Vec2& start, Vec2& previous, Place place)
{
    // With start (0, 0) and previous (10, 0), a node found at (10, 5) was moved by (0, 5) from
    // elsewhere. start becomes (0, 5), and a step to offset (20, 0) sets (20, 5). previous has to
    // be updated after the move, or the next step would count this one as foreign.
    start += target->getPosition() - previous;
    Vec2 position = place(start);
    target->setPosition(position);
    previous = position;
}

} // namespace

// ---- Sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<FiniteTimeAction*> list = retainUntilNull(actions);
    if (list.empty()) {
        return nullptr;
    }
    auto* sequence = new Sequence();
    double start = 0.0;
    for (FiniteTimeAction* action : list) {
        // Durations 1, 2 and 0.5 give starts 0, 1 and 3 and a total of 3.5. The sums are kept in
        // double and are not recomputed later.
        sequence->_starts.push_back(start);
        start += action->getExactDuration();
    }
    sequence->_actions = std::move(list);
    sequence->_duration = start;
    return autoreleased(sequence);
}

Sequence::~Sequence()
{
    releaseAll(_actions);
}

Sequence* Sequence::clone() const
{
    return create(cloneAll(_actions));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No part is started yet. Each starts when its turn comes in seek, so a MoveTo in second place
    // reads the position that the first part left behind.
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop()
{
    // Only the current part can still need stopping: earlier ones were stopped in seek and later
    // ones have not started.
    if (_current < _actions.size() && _currentStarted && _actions[_current]->isRunning()) {
        _actions[_current]->stop();
    }
    ActionInterval::stop();
}

void Sequence::seek(double seconds)
{
    // Every part that ends by `seconds` is finished exactly (seek to its own duration) and the
    // remainder goes to the next part. Time going backwards (an easing overshoot) never restarts
    // a finished part.
    while (_current < _actions.size()) {
        FiniteTimeAction* action = _actions[_current];
        double start = _starts[_current];
        double duration = action->getExactDuration();
        if (!_currentStarted) {
            _currentStarted = true;
            action->startWithTarget(_target);
        }
        // For parts of 0.5 and 1 s, seek(0.7) ends the first at 0.5, starts the second and seeks
        // it to 0.2. A part of zero length passes this test as soon as it is reached, so instant
        // actions run in the same call.
        if (seconds + kTimeEpsilon >= start + duration) {
            action->seek(duration);
            // A closure in the part may have stopped the sequence, and stop has then dealt with
            // the part already; going on would start the next one.
            if (!_running) {
                return;
            }
            action->stop();
            _currentStarted = false;
            ++_current;
            continue;
        }
        action->seek(std::max(0.0, seconds - start));
        return;
    }
}

// ---- Spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<FiniteTimeAction*> list = retainUntilNull(actions);
    if (list.empty()) {
        return nullptr;
    }
    auto* spawn = new Spawn();
    double longest = 0.0;
    for (FiniteTimeAction* action : list) {
        longest = std::max(longest, action->getExactDuration());
    }
    spawn->_finished.assign(list.size(), false);
    spawn->_actions = std::move(list);
    spawn->_duration = longest;
    return autoreleased(spawn);
}

Spawn::~Spawn()
{
    releaseAll(_actions);
}

Spawn* Spawn::clone() const
{
    return create(cloneAll(_actions));
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Flags from an earlier run have to be cleared, or seek would skip those parts when the spawn
    // runs again, as it does inside a Repeat.
    std::fill(_finished.begin(), _finished.end(), false);
    for (FiniteTimeAction* action : _actions) {
        action->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_finished[i] && _actions[i]->isRunning()) {
            _actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::seek(double seconds)
{
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) {
            continue;
        }
        FiniteTimeAction* action = _actions[i];
        double duration = action->getExactDuration();
        // A short part gets its own duration once and is then skipped: in a spawn of 1 and 3 s,
        // the first is finished at 1 s and left out from there on.
        if (seconds + kTimeEpsilon >= duration) {
            action->seek(duration);
            if (!_running) {
                return;
            }
            action->stop();
            _finished[i] = true;
        } else {
            action->seek(std::max(0.0, seconds));
            // Checked after an unfinished part as well, since it may itself contain a closure that
            // stops this spawn.
            if (!_running) {
                return;
            }
        }
    }
}

// ---- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    if (action == nullptr) {
        return nullptr;
    }
    auto* repeat = new Repeat();
    action->retain();
    repeat->_inner = action;
    repeat->_times = times;
    // 0.5 s three times lasts 1.5 s; zero times gives duration 0, and seek then never starts the
    // inner action.
    repeat->_duration = action->getExactDuration() * times;
    return autoreleased(repeat);
}

Repeat::~Repeat()
{
    if (_inner != nullptr) {
        _inner->release();
    }
}

Repeat* Repeat::clone() const
{
    return create(_inner->clone(), _times);
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _roundsDone = 0;
    _innerStarted = false;
}

void Repeat::stop()
{
    if (_innerStarted && _inner->isRunning()) {
        _inner->stop();
    }
    ActionInterval::stop();
}

void Repeat::seek(double seconds)
{
    const double round = _inner->getExactDuration();
    while (_roundsDone < _times) {
        if (!_innerStarted) {
            _innerStarted = true;
            _inner->startWithTarget(_target);
        }
        // Rounds of 0.5 s and seek(1.2): local is 1.2, then 0.7, which end two rounds, then 0.2,
        // which is passed on in the third. Multiplying by the round count avoids the error that
        // repeated subtraction would add up.
        double local = seconds - round * _roundsDone;
        if (local + kTimeEpsilon >= round) {
            _inner->seek(round);
            if (!_running) {
                return;
            }
            _inner->stop();
            // Makes the next pass start the inner action afresh, so a MoveBy goes on from where
            // the last round left the node.
            _innerStarted = false;
            ++_roundsDone;
            continue;
        }
        _inner->seek(std::max(0.0, local));
        return;
    }
}

// ---- RepeatForever

RepeatForever* RepeatForever::create(FiniteTimeAction* action)
{
    if (action == nullptr) {
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    action->retain();
    repeat->_inner = action;
    return autoreleased(repeat);
}

RepeatForever::~RepeatForever()
{
    if (_inner != nullptr) {
        _inner->release();
    }
}

RepeatForever* RepeatForever::clone() const
{
    return create(_inner->clone());
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _innerElapsed = 0.0;
    // Unlike Repeat, this starts the inner action right away; step relies on it having been
    // started and restarts it at the end of a round.
    _inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    if (_inner->isRunning()) {
        _inner->stop();
    }
    Action::stop();
}

void RepeatForever::step(float dt)
{
    // With rounds of 0.5 s, elapsed 0.4 and dt 0.2, the inner action is taken to its end at 0.6,
    // restarted, and put at the remaining 0.1 in the same frame.
    _innerElapsed += dt;
    const double round = _inner->getExactDuration();
    for (int rounds = 0; rounds < kMaxRoundsPerFrame; ++rounds) {
        _inner->seek(_innerElapsed);
        // After a stop from within, restarting would bring the inner action back to life under a
        // stopped parent.
        if (!_running) {
            return;
        }
        if (_innerElapsed + kTimeEpsilon < round) {
            return;
        }
        _inner->stop();
        _inner->startWithTarget(_target);
        if (round <= kTimeEpsilon) {
            // Nothing to wait for: once a frame, never round and round within one.
            _innerElapsed = 0.0;
            return;
        }
        _innerElapsed = std::max(0.0, _innerElapsed - round);
    }
    // Reached when a long frame uses up the allowed number of rounds; the time left over is
    // dropped instead of being carried into the next frame.
    _innerElapsed = 0.0;
}

// ---- Speed

Speed* Speed::create(Action* action, float speed)
{
    if (action == nullptr) {
        return nullptr;
    }
    auto* result = new Speed();
    action->retain();
    result->_inner = action;
    result->_speed = speed;
    return autoreleased(result);
}

Speed::~Speed()
{
    if (_inner != nullptr) {
        _inner->release();
    }
}

Speed* Speed::clone() const
{
    return create(_inner->clone(), _speed);
}

void Speed::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop()
{
    if (_inner->isRunning()) {
        _inner->stop();
    }
    Action::stop();
}

void Speed::step(float dt)
{
    // Speed 2 and dt 0.016 step the inner action by 0.032. An interval at speed 0 makes no
    // progress.
    _inner->step(dt * _speed);
}

bool Speed::isDone() const
{
    return _inner->isDone();
}

// ---- DelayTime

DelayTime* DelayTime::create(float duration)
{
    auto* delay = new DelayTime();
    delay->initWithDuration(duration);
    return autoreleased(delay);
}

DelayTime* DelayTime::clone() const
{
    return create(getDuration());
}

// ---- MoveBy / MoveTo

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    auto* move = new MoveBy();
    move->initWithDuration(duration);
    move->_delta = delta;
    return autoreleased(move);
}

MoveBy* MoveBy::clone() const
{
    return create(getDuration(), _delta);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Both begin at the same point, so the first step finds no foreign movement.
    _startPosition = _previousPosition = target->getPosition();
}

void MoveBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    moveWithOthers(_target, _startPosition, _previousPosition, [&](const Vec2& start) { return start + _delta * t; });
}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    auto* move = new MoveTo();
    move->initWithDuration(duration);
    move->_endPosition = position;
    return autoreleased(move);
}

MoveTo* MoveTo::clone() const
{
    return create(getDuration(), _endPosition);
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // _originalStart stays fixed while _startPosition follows other movers; their difference is
    // what the others added. A move to x = 100 from 0, with 5 added by another action, ends at
    // 105.
    _originalStart = target->getPosition();
    _delta = _endPosition - _originalStart;
}

void MoveTo::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    // Only the true end lands exactly; an easing overshoot (t above 1) moves past it.
    if (t != 1.0f) {
        MoveBy::update(t);
        return;
    }
    // start + (end - start) need not round back to end: land on it.
    moveWithOthers(_target, _startPosition, _previousPosition,
                   [this](const Vec2& start) { return _endPosition + (start - _originalStart); });
}

// ---- JumpBy / JumpTo

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    auto* jump = new JumpBy();
    jump->initWithDuration(duration);
    jump->_delta = delta;
    jump->_height = height;
    jump->_jumps = jumps;
    return autoreleased(jump);
}

JumpBy* JumpBy::clone() const
{
    return create(getDuration(), _delta, _height, _jumps);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startPosition = _previousPosition = target->getPosition();
}

void JumpBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    // Position within the current jump, from 0 to 1. With 2 jumps, t = 0.25 gives 0.5, the top.
    float frac = t == 1.0f ? 0.0f : std::fmod(t * _jumps, 1.0f);
    // 4 * f * (1 - f) is a parabola that is 0 at both ends and 1 at f = 0.5, so _height is the
    // peak above the straight line of _delta.
    Vec2 offset(_delta.x * t, _height * 4.0f * frac * (1.0f - frac) + _delta.y * t);
    moveWithOthers(_target, _startPosition, _previousPosition, [&](const Vec2& start) {
        if (t != 1.0f) {
            return start + offset;
        }
        // One update serves both classes: JumpTo sets _absoluteEnd and lands on its end point plus
        // what others added; JumpBy lands on its start plus the whole delta.
        return _absoluteEnd ? _endPosition + (start - _originalStart) : start + _delta;
    });
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    auto* jump = new JumpTo();
    jump->initWithDuration(duration);
    jump->_absoluteEnd = true;
    jump->_endPosition = position;
    jump->_height = height;
    jump->_jumps = jumps;
    return autoreleased(jump);
}

JumpTo* JumpTo::clone() const
{
    return create(getDuration(), _endPosition, _height, _jumps);
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    _originalStart = target->getPosition();
    _delta = _endPosition - _originalStart;
}

// ---- BezierBy / BezierTo

BezierBy* BezierBy::create(float duration, const BezierConfig& config)
{
    auto* bezier = new BezierBy();
    bezier->initWithDuration(duration);
    bezier->_config = config;
    return autoreleased(bezier);
}

BezierBy* BezierBy::clone() const
{
    return create(getDuration(), _config);
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startPosition = _previousPosition = target->getPosition();
}

void BezierBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    // The curve is computed relative to the start, hence the 0 as first point; the control points
    // are offsets from it too.
    Vec2 offset(bezierAt(0.0f, _config.controlPoint_1.x, _config.controlPoint_2.x, _config.endPosition.x, t),
                bezierAt(0.0f, _config.controlPoint_1.y, _config.controlPoint_2.y, _config.endPosition.y, t));
    moveWithOthers(_target, _startPosition, _previousPosition, [&](const Vec2& start) { return start + offset; });
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config)
{
    auto* bezier = new BezierTo();
    bezier->initWithDuration(duration);
    // The absolute points are kept apart from _config, which startWithTarget fills with offsets. A
    // second run or a clone can thus work them out again from another start.
    bezier->_toConfig = config;
    return autoreleased(bezier);
}

BezierTo* BezierTo::clone() const
{
    return create(getDuration(), _toConfig);
}

void BezierTo::startWithTarget(Node* target)
{
    BezierBy::startWithTarget(target);
    Vec2 start = target->getPosition();
    _originalStart = start;
    _config.controlPoint_1 = _toConfig.controlPoint_1 - start;
    _config.controlPoint_2 = _toConfig.controlPoint_2 - start;
    _config.endPosition = _toConfig.endPosition - start;
}

void BezierTo::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    if (t != 1.0f) {
        BezierBy::update(t);
        return;
    }
    moveWithOthers(_target, _startPosition, _previousPosition,
                   [this](const Vec2& start) { return _toConfig.endPosition + (start - _originalStart); });
}

// ---- ScaleTo / ScaleBy

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* scale = new ScaleTo();
    scale->initWithDuration(duration);
    scale->_endScaleX = scaleX;
    scale->_endScaleY = scaleY;
    return autoreleased(scale);
}

ScaleTo* ScaleTo::clone() const
{
    return create(getDuration(), _endScaleX, _endScaleY);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startScaleX = target->getScaleX();
    _startScaleY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    // Lands on the exact end, which the lerp need not reach through float rounding; t above 1 goes
    // on past it.
    if (t == 1.0f) {
        _target->setScale(_endScaleX, _endScaleY);
        return;
    }
    _target->setScale(lerp(_startScaleX, _endScaleX, t), lerp(_startScaleY, _endScaleY, t));
}

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    auto* scale = new ScaleBy();
    scale->initWithDuration(duration);
    scale->_byX = scaleX;
    scale->_byY = scaleY;
    return autoreleased(scale);
}

ScaleBy* ScaleBy::clone() const
{
    return create(getDuration(), _byX, _byY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // The factors become end scales, which ScaleTo's update then uses: scale 2 by 1.5 ends at 3.
    // They are worked out at each start, so a repeated run builds on the new scale.
    _endScaleX = _startScaleX * _byX;
    _endScaleY = _startScaleY * _byY;
}

// ---- RotateTo / RotateBy

RotateTo* RotateTo::create(float duration, float angle)
{
    return create(duration, angle, angle);
}

RotateTo* RotateTo::create(float duration, float angleX, float angleY)
{
    return make(duration, Vec3(angleX, angleY, 0.0f), false);
}

RotateTo* RotateTo::create(float duration, const Vec3& angles)
{
    return make(duration, angles, true);
}

RotateTo* RotateTo::make(float duration, const Vec3& angles, bool is3D)
{
    auto* rotate = new RotateTo();
    rotate->initWithDuration(duration);
    rotate->_to = angles;
    rotate->_is3D = is3D;
    return autoreleased(rotate);
}

RotateTo* RotateTo::clone() const
{
    return make(getDuration(), _to, _is3D);
}

void RotateTo::shortestTurn(float from, float to, float* start, float* diff)
{
    *start = from > 0.0f ? std::fmod(from, 360.0f) : std::fmod(from, -360.0f);
    // A target several turns away (600, -900) still turns the short way: whole turns of the
    // difference go before the half-turn fold, so the turn never exceeds 180 degrees.
    *diff = std::fmod(to - *start, 360.0f);
    // From 10 to 350 the difference of 340 becomes -20, so the node ends at -10, the same
    // direction as 350. Exactly 180 stays as it is.
    if (*diff > 180.0f) {
        *diff -= 360.0f;
    }
    // From 350 to 10 the difference of -340 becomes 20, and the node ends at 370.
    if (*diff < -180.0f) {
        *diff += 360.0f;
    }
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (_is3D) {
        Vec3 now = target->getRotation3D();
        shortestTurn(now.x, _to.x, &_start.x, &_diff.x);
        shortestTurn(now.y, _to.y, &_start.y, &_diff.y);
        shortestTurn(now.z, _to.z, &_start.z, &_diff.z);
    } else {
        shortestTurn(target->getRotationSkewX(), _to.x, &_start.x, &_diff.x);
        shortestTurn(target->getRotationSkewY(), _to.y, &_start.y, &_diff.y);
    }
}

void RotateTo::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    if (_is3D) {
        _target->setRotation3D(Vec3(_start.x + _diff.x * t, _start.y + _diff.y * t, _start.z + _diff.z * t));
    } else {
        _target->setRotationSkewX(_start.x + _diff.x * t);
        _target->setRotationSkewY(_start.y + _diff.y * t);
    }
}

RotateBy* RotateBy::create(float duration, float angle)
{
    return create(duration, angle, angle);
}

RotateBy* RotateBy::create(float duration, float angleX, float angleY)
{
    return make(duration, Vec3(angleX, angleY, 0.0f), false);
}

RotateBy* RotateBy::create(float duration, const Vec3& angles)
{
    return make(duration, angles, true);
}

RotateBy* RotateBy::make(float duration, const Vec3& angles, bool is3D)
{
    auto* rotate = new RotateBy();
    rotate->initWithDuration(duration);
    rotate->_delta = angles;
    rotate->_is3D = is3D;
    return autoreleased(rotate);
}

RotateBy* RotateBy::clone() const
{
    return make(getDuration(), _delta, _is3D);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (_is3D) {
        _start = target->getRotation3D();
    } else {
        _start = Vec3(target->getRotationSkewX(), target->getRotationSkewY(), 0.0f);
    }
}

void RotateBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    if (_is3D) {
        // No shortening here: a delta of 720 makes two full turns. Each step sets the start plus a
        // share of the delta, so turns made by others in between are overwritten.
        _target->setRotation3D(_start + _delta * t);
    } else {
        _target->setRotationSkewX(_start.x + _delta.x * t);
        _target->setRotationSkewY(_start.y + _delta.y * t);
    }
}

// ---- FadeTo / FadeIn / FadeOut

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    auto* fade = new FadeTo();
    fade->initWithDuration(duration);
    fade->_toOpacity = opacity;
    return autoreleased(fade);
}

FadeTo* FadeTo::clone() const
{
    return create(getDuration(), _toOpacity);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    // Clamped because an easing may pass values outside 0 to 1, and a float outside 0 to 255 has
    // no defined conversion to uint8_t.
    float value = lerp(_fromOpacity, _toOpacity, std::clamp(t, 0.0f, 1.0f));
    // The cast cuts off the fraction: halfway from 0 to 255 is 127.5 and sets 127. The end value
    // is set directly.
    _target->setOpacity(t >= 1.0f ? _toOpacity : static_cast<std::uint8_t>(value));
}

FadeIn* FadeIn::create(float duration)
{
    auto* fade = new FadeIn();
    fade->initWithDuration(duration);
    // Only the end is fixed; the fade sets out from the opacity the node has at the start, so a
    // node already at 255 shows no change.
    fade->_toOpacity = 255;
    return autoreleased(fade);
}

FadeIn* FadeIn::clone() const
{
    return create(getDuration());
}

FadeOut* FadeOut::create(float duration)
{
    auto* fade = new FadeOut();
    fade->initWithDuration(duration);
    fade->_toOpacity = 0;
    return autoreleased(fade);
}

FadeOut* FadeOut::clone() const
{
    return create(getDuration());
}

// ---- TintTo / TintBy

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color)
{
    auto* tint = new TintTo();
    tint->initWithDuration(duration);
    tint->_to = color;
    return autoreleased(tint);
}

TintTo* TintTo::clone() const
{
    return create(getDuration(), _to);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    if (t >= 1.0f) {
        _target->setColor(_to);
        return;
    }
    float c = std::clamp(t, 0.0f, 1.0f);
    _target->setColor(Color3B(static_cast<std::uint8_t>(lerp(_from.r, _to.r, c)),
                              static_cast<std::uint8_t>(lerp(_from.g, _to.g, c)),
                              static_cast<std::uint8_t>(lerp(_from.b, _to.b, c))));
}

TintBy* TintBy::create(float duration, short deltaRed, short deltaGreen, short deltaBlue)
{
    auto* tint = new TintBy();
    tint->initWithDuration(duration);
    tint->_deltaR = deltaRed;
    tint->_deltaG = deltaGreen;
    tint->_deltaB = deltaBlue;
    return autoreleased(tint);
}

TintBy* TintBy::clone() const
{
    return create(getDuration(), _deltaR, _deltaG, _deltaB);
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    auto channel = [t](short from, short delta) {
        // The delta is scaled first, then the sum is clamped: 200 with delta 100 is 250 at t = 0.5
        // and 255 at t = 1, where 300 would not fit the channel.
        float value = from + delta * std::clamp(t, 0.0f, 1.0f);
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
    };
    _target->setColor(Color3B(channel(_from.r, _deltaR), channel(_from.g, _deltaG), channel(_from.b, _deltaB)));
}

} // namespace engine
