#include "merge/NodeMergeChest.h"

#include <algorithm>
#include <string>

#include "common/SavedSettings.h"
#include "engine/input/NotificationCenter.h"
#include "stores/SaturatingMath.h"

void NodeMergeChest::addChests(int n, int kind)
{
    const std::string key = "merge_chest_count" + std::to_string(kind);
    setSavedInt(key.c_str(), std::max(saturatingAdd(getSavedInt(key.c_str(), 0), n), 0));
    engine::NotificationCenter::getInstance()->postNotification("merge_chest_changed");
}
