#pragma once

#include <memory>
#include <vector>

#include "stores/GameItem.h"
#include "stores/PendingRewards.h"
#include "stores/PopupLayer.h"

// The twin of LayerRewardList3 for two rewards: it keeps up to three entries handed in by the
// caller, shows the first two and pays them by itself 4.35 s after it opened. The two are owed
// from the moment they are added, so they are paid exactly once also when the screen goes first
// or the process ends.
class LayerRewardList2 : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerRewardList2)

    static constexpr std::size_t kMaxDrops = 3;
    static constexpr std::size_t kPaidDrops = 2;

    // `owed` is the reward as it was already saved as owed, by the write that won it; without one
    // the first two drops are owed from here.
    void addDrop(GameItem kind, int amount, std::shared_ptr<PendingReward> owed = nullptr);
    const std::vector<Item>& drops() const { return _drops; }
    bool claimed() const { return _claimed; }

protected:
    LayerRewardList2() = default;
    bool init() override;

private:
    void display();
    void claim();

    std::vector<Item> _drops;
    std::vector<std::shared_ptr<PendingReward>> _owed;
    bool _claimed = false;
};
