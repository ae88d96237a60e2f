#include "common/NodeUtilities.h"

#include <algorithm>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace {

// A delayed call's action, run on the node the call was made for: the parent of the hidden timer
// that waits for it. A RemoveSelf, a Hide or a move handed to callLater so acts on that node and
// not on the timer. The timer only steps while its parent is in the running scene, so the parent
// is alive whenever this steps; holding it would let a dropped node keep itself alive through its
// own child.
class OnTimerParent : public engine::ActionInterval {
public:
    static OnTimerParent* create(engine::FiniteTimeAction* action)
    {
        auto* onParent = new OnTimerParent();
        action->retain();
        onParent->_inner = action;
        onParent->_duration = action->getExactDuration();
        return engine::autoreleased(onParent);
    }

    OnTimerParent* clone() const override { return create(_inner->clone()); }

    void startWithTarget(engine::Node* timer) override
    {
        engine::ActionInterval::startWithTarget(timer);
        _innerStarted = false;
    }

    void stop() override
    {
        if (_innerStarted && _inner->isRunning()) {
            _inner->stop();
        }
        engine::ActionInterval::stop();
    }

    void seek(double seconds) override
    {
        if (!_innerStarted) {
            _innerStarted = true;
            engine::Node* meant = _target->getParent();
            _inner->startWithTarget(meant != nullptr ? meant : _target);
        }
        _inner->seek(std::min(seconds, _duration));
    }

    void update(float t) override { seek(t * _duration); }

private:
    OnTimerParent() = default;
    ~OnTimerParent() override { _inner->release(); }

    engine::FiniteTimeAction* _inner = nullptr;
    bool _innerStarted = false;
};

} // namespace

engine::Node* reparentNode(engine::Node* node, engine::Node* newParent)
{
    if (!node || !newParent) {
        return node;
    }
    for (const engine::Node* above = newParent; above; above = above->getParent()) {
        if (above == node) {
            return node;
        }
    }
    // The old parent's reference goes with the removal: hold one of our own until the new parent
    // has taken its own, or the node would be freed in between.
    node->retain();
    node->removeFromParentAndCleanup(false);
    newParent->addChild(node);
    node->release();
    return node;
}

void callLater(engine::Node* node, engine::FiniteTimeAction* callback, float delay)
{
    if (!node || !callback) {
        return;
    }
    // A child of its own rather than an action of the node: stopping the node's actions (its
    // timeline being restarted) must not drop the pending call.
    engine::Node* timer = engine::Node::create();
    timer->setVisible(false);
    node->addChild(timer);
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(delay > 0.0f ? delay : 0.0f),
                                              OnTimerParent::create(callback), engine::RemoveSelf::create(), nullptr));
}

void loopTimelineLater(engine::Node* node, engine::ActionTimeline* timeline, int from, int to, int current)
{
    if (!node || !timeline) {
        return;
    }
    if (from <= current) {
        timeline->gotoFrameAndPlay(from, to, true);
        return;
    }
    engine::RefPtr<engine::ActionTimeline> held(timeline);
    callLater(node, engine::CallFunc::create([held, from, to] { held->gotoFrameAndPlay(from, to, true); }),
              static_cast<float>(from - current) / kTimelineFramesPerSecond);
}

void stopNodeActions(engine::Node* node)
{
    if (node) {
        node->stopAllActions();
    }
}
