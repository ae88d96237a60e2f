#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// Coins the merge screens pay are credited the moment they are earned, in the same step that
// takes what pays for them; the coin pieces that fly to the counter afterwards are only a
// picture. A screen closed or an app killed mid-flight loses nothing and pays nothing twice.
void payCoinsWithFly(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount);
