#include "level_flow/LayerChestReward.h"

#include "common/Placement.h"
#include "common/PopupSupport.h"
#include "stores/ItemInventory.h"

namespace {

constexpr int kLayoutEntry = 391;
constexpr int kCloseButtonEntry = 4;
constexpr int kClaimButtonEntry = 212;
constexpr int kDropSpacing = 160;

} // namespace

bool LayerChestReward::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseButtonEntry, 0);
    bindPanelButton(kClaimButtonEntry, 1);
    return true;
}

void LayerChestReward::addReward(GameItem kind, int count)
{
    if (_rewards.size() >= kMaxDrops) {
        return;
    }
    _rewards.push_back({kind, count});
    engine::Node* holder = panel();
    if (holder == nullptr) {
        return;
    }
    if (engine::Node* icon = ItemInventory::itemRewardNode(kind, count, 0, false)) {
        holder->addChild(icon);
    }
    // The drops stand in a row in the middle of the panel.
    const int shown = static_cast<int>(_rewards.size());
    int index = 0;
    for (engine::Node* child : holder->getChildren()) {
        if (child->getName() == "RewardFrame") {
            child->setPosition(rowItemPosition(engine::Vec2(), index++, shown, kDropSpacing));
        }
    }
}
