#pragma once

#include <array>

#include "stores/GameItem.h"
#include "build/LayerBuildPopup.h"

// The reward of a finished home build area: eight fixed items, paid when the area's last item was
// paid for. The popup shows them; its claim flies them to the bottom of the map, closes, and after
// area 0 brings up a new home map on area 1 (after area 1 the map's return finds the villa open).
class LayerBuildReward : public LayerBuildPopup {
public:
    ENGINE_CREATE_FUNC(LayerBuildReward)

    static constexpr const char* kNodeName = "LayerBuildReward";
    static constexpr int kRewardCount = 8;
    static const std::array<GameItem, kRewardCount> rewardItems;
    static const std::array<int, kRewardCount> rewardCounts;

    // Pays the eight rewards; the build state calls it in the saved step that finishes an area.
    static void grantAreaReward();

    // The area the popup rewards; the screen sets it as it opens the popup (the current area
    // when left at -1).
    int completedArea = -1;

    void refresh() {}
    engine::ui::Widget* claimButton() const { return _claimButton; }
    engine::Node* rewardHolder(int slot) const;

protected:
    LayerBuildReward() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    void flyReward(int slot);

    std::array<engine::Node*, kRewardCount> _rewardHolders{};
    engine::ui::Widget* _claimButton = nullptr;
};
