#pragma once

#include "engine/base/Geometry.h"
#include "stores/GameItem.h"

namespace engine {
class Node;
}

// Rewards of the home map's popups are paid the moment the player claims them; the flight that
// follows only shows them on their way. Paid on landing instead, a reward still in the air when the
// map goes (or the game is killed) would be lost after its claim was saved.

// Adds the coins, then flies coin pieces from `from` to `to` (the parent's coordinates).
void payCoinsAndFly(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount);
// Adds the item, then flies its icon the same way, at `scale`.
void payItemAndFly(GameItem kind, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount,
                   float scale);
