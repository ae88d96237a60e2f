#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class ActionTimeline;
class Node;
class Ref;
} // namespace engine

class PopupLayer;

// The tag of the button whose release acts now: -1 while the touch goes on, for a sender that
// is no node, and once the popup is closing (a second button pressed in the closing frames does
// nothing). The press look is applied in any case.
int releasedButtonTag(const PopupLayer& popup, engine::Ref* sender, engine::ui::Widget::TouchEventType type);

// What some popups of the home map add to the common popup: a long opening whose end part then
// loops. The loop starts from an action of the popup itself, so stopping the popup's actions
// (as its closing does) cancels a loop still to come.
void playOpeningThenLoop(engine::Node* popup, engine::ActionTimeline* timeline, int openingTo, int loopFrom);
