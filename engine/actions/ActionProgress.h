#pragma once

#include "engine/actions/Action.h"

namespace engine {

// What a progress action drives: anything with a percent (a loading bar, a progress ring).
class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual void setPercent(float percent) = 0;
    virtual float getPercent() const = 0;
};

// From the target's percent at the start to `percent`. On a node that is no ProgressTarget it
// only takes its time.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressTo() = default;
    ProgressTarget* _progressTarget = nullptr;
    float _from = 0.0f;
    float _to = 0.0f;
};

// From one percent to another, whatever the target showed before.
class ProgressFromTo : public ProgressTo {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    ProgressFromTo* clone() const override;
    void startWithTarget(Node* target) override;

private:
    ProgressFromTo() = default;
    float _fixedFrom = 0.0f;
};

} // namespace engine
