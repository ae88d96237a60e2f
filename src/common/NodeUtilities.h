#pragma once

namespace engine {
class Node;
}

// Moves `node` under `newParent` without cleanup: its running actions and schedules go on. The
// node keeps its own z-order and name. Returns the node. Nothing moves when either is null, or
// when `newParent` is the node itself or lies inside it (the tree would become a loop).
engine::Node* reparentNode(engine::Node* node, engine::Node* newParent);
