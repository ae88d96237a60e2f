#pragma once

#include <utility>

#include "engine/base/RefPtr.h"

namespace engine {
class ActionTimeline;
class FiniteTimeAction;
class Node;
}

// Moves `node` under `newParent` without cleanup: its running actions and schedules go on. The
// node keeps its own z-order and name. Returns the node. Nothing moves when either is null, or
// when `newParent` is the node itself or lies inside it (the tree would become a loop).
engine::Node* reparentNode(engine::Node* node, engine::Node* newParent);

// Layout timelines count 60 frames a second throughout the game.
constexpr float kTimelineFramesPerSecond = 60.0f;

// Runs `callback` on `node` after `delay` seconds. An invisible child of `node` waits for it and
// then removes itself: when the node goes first, the pending callback goes with it, and stopping
// the node's own actions does not drop it. The callback acts on `node` itself (a RemoveSelf takes
// the node away, a Hide hides it). Nothing happens when the node or the callback is null.
void callLater(engine::Node* node, engine::FiniteTimeAction* callback, float delay);

// Starts playing frames from..to of `timeline` in a loop once an opening that is at frame
// `current` now reaches frame `from`, that is after (from - current) / 60 s; at once when it is
// already there. The pending start holds the timeline and dies with `node`. Nothing happens when
// the node or the timeline is null.
void loopTimelineLater(engine::Node* node, engine::ActionTimeline* timeline, int from, int to, int current);

// Stops every action of the node (its timeline too); nothing for null.
void stopNodeActions(engine::Node* node);

// A closure that a node runs on behalf of an owner it does not belong to (a delayed call or a touch
// handler on a node of a layout, which may outlive the widget bound to it) holds that owner, so it
// never calls into one already freed. `function` gets the owner first, then the closure's own
// arguments. Every such closure of the game is made with this.
template <typename Owner, typename Function>
auto holding(Owner* owner, Function function)
{
    return [held = engine::RefPtr<Owner>(owner), function](auto&&... args) {
        return function(held.get(), std::forward<decltype(args)>(args)...);
    };
}
