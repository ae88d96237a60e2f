#pragma once

// The merge board's chests. For now it holds what the purchase delivery calls on it; the chest
// node comes with the merge board.
class NodeMergeChest {
public:
    NodeMergeChest() = delete;

    // Adds `n` chests of `kind` to "merge_chest_count" followed by the kind (never below 0) and
    // posts "merge_chest_changed".
    static void addChests(int n, int kind);
};
