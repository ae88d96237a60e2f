#pragma once

#include <cstddef>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something a node does over time. Actions are run through Node::runAction (or the action
// manager), which starts them on their target, steps them once a frame and stops them when done.
//
// Time: an action started in one frame is first stepped in the next, and each step adds that
// frame's dt to its elapsed time (kept in double). It is done when the elapsed time reaches its
// duration within kTimeEpsilon, so a 1 s action at 60 frames a second ends on frame 60.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh, autoreleased copy that can run on another node.
    virtual Action* clone() const = 0;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    // Progress from 0 to 1 (easings may go beyond both ends).
    virtual void update(float t) {}
    virtual bool isDone() const = 0;

    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    // Between startWithTarget and stop: composite actions check it after each part, because a
    // part (a closure) may stop the whole action.
    bool isRunning() const { return _running; }

protected:
    Action() = default;
    Node* _target = nullptr;
    int _tag = INVALID_TAG;
    bool _running = false;

private:
    // Where the action manager keeps it; only meaningful while `_managed`.
    std::size_t _slot = 0;
    bool _managed = false;

    friend class ActionManager;
};

// An action with a known duration: the parts of sequences, spawns and repeats.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return static_cast<float>(_duration); }
    double getExactDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration < 0.0f ? 0.0 : duration; }

    // Puts the action at `seconds` since its start. Leaf actions turn it into update(progress);
    // composite actions hand exact times to their parts, so no float progress rounding moves a
    // part's end by a frame.
    virtual void seek(double seconds);

    FiniteTimeAction* clone() const override = 0;

    // Progress at `seconds` into `duration`: 1 once within kTimeEpsilon of the end.
    static float progressAt(double seconds, double duration);

protected:
    double _duration = 0.0;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return _elapsed; }

    ActionInterval* clone() const override = 0;

protected:
    bool initWithDuration(float duration);
    double _elapsed = 0.0;
};

// Happens at once: in the first frame it is stepped, or at its place in a sequence or spawn.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void seek(double seconds) override;
    bool isDone() const override { return _done; }

    ActionInstant* clone() const override = 0;

protected:
    bool _done = false;
};

} // namespace engine
