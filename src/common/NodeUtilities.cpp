#include "common/NodeUtilities.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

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
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(delay > 0.0f ? delay : 0.0f), callback,
                                              engine::RemoveSelf::create(), nullptr));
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
