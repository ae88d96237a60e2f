/*
 * Keeps the shared list of held items that the build can take, and posts a notice for the button
 * when items come or go.
 */
#include "merge/MergeBuildButton.h"

#include <algorithm>

#include "engine/input/NotificationCenter.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeStorage.h"
#include "merge/MergeBoard.h"

namespace {

constexpr const char* kChangedNotice = "merge_build_item_finish";

void postChanged()
{
    engine::NotificationCenter::getInstance()->postNotification(kChangedNotice);
}

} // namespace

std::vector<MergeItem> MergeBuildButton::finishedItems;

// offerFinishedItem posts nothing itself, so a whole refill sends at most one notice. The board
// reports before the storage, which gives the list its order.
void MergeBuildButton::recollectFinishedItems()
{
    const std::size_t before = finishedItems.size();
    finishedItems.clear();
    MergeBoard::collectBuildItems();
    LayerMergeStorage::reportItemsToBuild();
    if (finishedItems.size() != before) {
        postChanged();
    }
}

void MergeBuildButton::offerFinishedItem(int type, int level)
{
    const MergeItem item{type, level};
    if (!LayerMergeBuild::isDeliverable(type, level) ||
        std::find(finishedItems.begin(), finishedItems.end(), item) != finishedItems.end()) {
        return;
    }
    finishedItems.push_back(item);
}

// An item that is not in the list changes nothing and sends no notice.
void MergeBuildButton::removeFinishedItem(int type, int level)
{
    const auto it = std::find(finishedItems.begin(), finishedItems.end(), MergeItem{type, level});
    if (it != finishedItems.end()) {
        finishedItems.erase(it);
        postChanged();
    }
}
