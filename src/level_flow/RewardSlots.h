#pragma once

#include "engine/base/Geometry.h"
#include "stores/GameItem.h"

class PopupLayer;

namespace engine {
class Node;
}

// The reward slots of the list popups' layouts: under the root's reward node, "Row1" to "Row3".

// The node of the slots, the chest and the sparkle holder.
engine::Node* rewardsNode(const engine::Node* layout);

// The reward's icon with its amount put into slot `slot` (1..3) of `layout`.
void showRewardInSlot(engine::Node* layout, int slot, GameItem kind, int amount);
// The icon of a reward that is already paid flown from slot `slot` of `popup`'s layout to `to`,
// on the popup's parent.
void flyRewardFromSlot(PopupLayer* popup, int slot, GameItem kind, int amount, const engine::Vec2& to);
