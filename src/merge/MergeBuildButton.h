#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "merge/MergeItemModel.h"

// The build button of the merge main layer, and the list it shows from: the held items (board
// first, then storage) that the current build stage still needs, each item once. The list
// posts "merge_build_item_finish" whenever it changes.
class MergeBuildButton : public engine::Node {
public:
    static std::vector<MergeItem> finishedItems;

    // Empties the list and fills it again from the saved board and the storage.
    static void recollectFinishedItems();
    // Appends the item when the build can take it and the list lacks it.
    static void offerFinishedItem(int type, int level);
    static void removeFinishedItem(int type, int level);
};
