#pragma once

#include "engine/base/Geometry.h"
#include "stores/GameItem.h"

namespace engine {
class ActionInterval;
class Node;
}

// The flights of the dice-board events' rewards. Every reward of these screens is paid the
// moment it is decided, so that a screen closed, or a process ended, in the middle of its
// animation neither loses it nor pays it twice; the flights only show where it went.

// A curved path from `from` to `to` over `seconds`, bent to one side.
engine::ActionInterval* rewardPath(const engine::Vec2& from, const engine::Vec2& to, float seconds);

// The item's icon with its amount flies from `from` to `to` (the parent's points) in 1 s, at
// `scale`, and goes. Nothing is credited.
void flyRewardIcon(GameItem kind, int amount, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                   float scale);
