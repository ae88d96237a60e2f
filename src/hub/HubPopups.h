#pragma once

namespace engine {
class ActionTimeline;
class Node;
} // namespace engine

// What some popups of the home map add to the common popup: a long opening whose end part then
// loops. The loop starts from an action of the popup itself, so stopping the popup's actions
// (as its closing does) cancels a loop still to come.
void playOpeningThenLoop(engine::Node* popup, engine::ActionTimeline* timeline, int openingTo, int loopFrom);
