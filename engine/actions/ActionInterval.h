#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// ---- composition

// Runs its actions one after another. Time left over when one ends goes to the next, so ten
// 0.1 s delays end together with one 1 s delay. Instant actions at the start run in the first
// frame the sequence is stepped.
class Sequence : public ActionInterval {
public:
    // Sequence::create(a, b, c, nullptr): the list ends at the first null.
    template <typename... Actions>
    static Sequence* create(Actions... actions)
    {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    // The list too ends at the first null; null when it holds no action.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
    {
        return create(std::vector<FiniteTimeAction*>{first, second});
    }

    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void seek(double seconds) override;
    void update(float t) override { seek(t * _duration); }

private:
    Sequence() = default;
    ~Sequence() override;

    std::vector<FiniteTimeAction*> _actions;
    std::vector<double> _starts;
    std::size_t _current = 0;
    bool _currentStarted = false;
};

// Runs its actions together; it lasts as long as the longest. Instant actions in it run when it
// starts.
class Spawn : public ActionInterval {
public:
    template <typename... Actions>
    static Spawn* create(Actions... actions)
    {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
    {
        return create(std::vector<FiniteTimeAction*>{first, second});
    }

    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void seek(double seconds) override;
    void update(float t) override { seek(t * _duration); }

private:
    Spawn() = default;
    ~Spawn() override;

    std::vector<FiniteTimeAction*> _actions;
    std::vector<bool> _finished;
};

// `times` rounds of an action back to back. Rounds of an instant action all run in one frame.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void seek(double seconds) override;
    void update(float t) override { seek(t * _duration); }
    FiniteTimeAction* getInnerAction() const { return _inner; }

private:
    Repeat() = default;
    ~Repeat() override;

    FiniteTimeAction* _inner = nullptr;
    unsigned int _times = 0;
    unsigned int _roundsDone = 0;
    bool _innerStarted = false;
};

// Rounds of an action without end, each starting where the last one ended. A round of no
// length (a zero wait, an instant action) runs once a frame; a round shorter than a frame runs
// several times in it, up to kMaxRoundsPerFrame.
class RepeatForever : public Action {
public:
    static constexpr int kMaxRoundsPerFrame = 256;

    static RepeatForever* create(FiniteTimeAction* action);

    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    FiniteTimeAction* getInnerAction() const { return _inner; }

private:
    RepeatForever() = default;
    ~RepeatForever() override;

    FiniteTimeAction* _inner = nullptr;
    double _innerElapsed = 0.0;
};

// Runs another action faster (speed > 1) or slower.
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);

    Speed* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    Action* getInnerAction() const { return _inner; }

private:
    Speed() = default;
    ~Speed() override;

    Action* _inner = nullptr;
    float _speed = 1.0f;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    void update(float t) override {}

private:
    DelayTime() = default;
};

// ---- movement

// Moves by an offset. Concurrent moves add up: each applies its own change on top of wherever
// the node is now.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy() = default;
    Vec2 _delta;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

// Moves to a point and ends exactly on it.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveTo() = default;
    Vec2 _endPosition;
    Vec2 _originalStart;
};

// Hops along a straight line: `jumps` arcs of `height` over the duration.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy() = default;
    Vec2 _delta;
    float _height = 0.0f;
    int _jumps = 1;
    Vec2 _startPosition;
    Vec2 _previousPosition;
    // JumpTo lands exactly on its end point.
    bool _absoluteEnd = false;
    Vec2 _endPosition;
    Vec2 _originalStart;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;

private:
    JumpTo() = default;
};

// A cubic Bezier path: from the start through two control points to the end.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};
using ccBezierConfig = BezierConfig;

// Points relative to the start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierBy() = default;
    BezierConfig _config;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

// Points in the parent's coordinates; ends exactly on the end point.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    BezierTo() = default;
    BezierConfig _toConfig;
    Vec2 _originalStart;
};

// ---- scale and rotation

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo() = default;
    float _endScaleX = 1.0f;
    float _endScaleY = 1.0f;
    float _startScaleX = 1.0f;
    float _startScaleY = 1.0f;
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;

private:
    ScaleBy() = default;
    float _byX = 1.0f;
    float _byY = 1.0f;
};

// Turns to an angle the short way (at most 180 degrees). The start angle is first brought into
// (-360, 360), so the final value can differ from the target by whole turns while looking the
// same.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    static RotateTo* create(float duration, float angleX, float angleY);
    static RotateTo* create(float duration, const Vec3& angles);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo() = default;
    static RotateTo* make(float duration, const Vec3& angles, bool is3D);
    static void shortestTurn(float from, float to, float* start, float* diff);
    // Without 3-D, x and y are the two skew angles.
    Vec3 _to;
    bool _is3D = false;
    Vec3 _start;
    Vec3 _diff;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    static RotateBy* create(float duration, float angleX, float angleY);
    static RotateBy* create(float duration, const Vec3& angles);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy() = default;
    static RotateBy* make(float duration, const Vec3& angles, bool is3D);
    // Without 3-D, x and y are the two skew angles.
    Vec3 _delta;
    bool _is3D = false;
    Vec3 _start;
};

// ---- looks

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;
    std::uint8_t _toOpacity = 255;
    std::uint8_t _fromOpacity = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;

private:
    FadeIn() = default;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;

private:
    FadeOut() = default;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo() = default;
    Color3B _to;
    Color3B _from;
};

// Adds signed amounts to each channel of the colour the node has when it starts.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, short deltaRed, short deltaGreen, short deltaBlue);
    TintBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintBy() = default;
    short _deltaR = 0;
    short _deltaG = 0;
    short _deltaB = 0;
    Color3B _from;
};

} // namespace engine
