#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "stores/GameItem.h"
#include "stores/PopupLayer.h"

// A chest's one reward, shown and flown to its counter. The reward is paid the moment it is
// handed in, so that closing the popup or a killed app can neither lose nor repeat it; the
// flight that follows is only its picture.
class LayerChestReward : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerChestReward)

    static constexpr std::size_t kMaxRewards = 3;

    // Up to three entries; only the first is shown and paid.
    void addReward(GameItem item, int amount);
    const std::vector<Item>& rewards() const { return _rewards; }

    // Where the reward flies, in the parent's space; (-1, -1) picks a target by item.
    engine::Vec2 flyTarget{-1.0f, -1.0f};

protected:
    LayerChestReward() = default;
    ~LayerChestReward() override;
    bool init() override;

private:
    void flyReward();
    engine::Vec2 targetOf(GameItem item) const;

    std::vector<Item> _rewards;
};
