#pragma once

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

// Runs `callback` after `delay` seconds on an invisible child of `node`, which then removes
// itself: when the node goes first, the pending callback goes with it. Nothing happens when the
// node or the callback is null.
void callLater(engine::Node* node, engine::FiniteTimeAction* callback, float delay);

// Starts playing frames from..to of `timeline` in a loop once an opening that is at frame
// `current` now reaches frame `from`, that is after (from - current) / 60 s; at once when it is
// already there. The pending start holds the timeline and dies with `node`. Nothing happens when
// the node or the timeline is null.
void loopTimelineLater(engine::Node* node, engine::ActionTimeline* timeline, int from, int to, int current);

// Stops every action of the node (its timeline too); nothing for null.
void stopNodeActions(engine::Node* node);
